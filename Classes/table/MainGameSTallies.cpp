// Who voted for whom: the sheriff tally and the election result, the exile
// tally before the death notice, and the board of one day's vote pattern.
// Grouping, order, the sheriff's support and the tie rule are VoteTally's.
#include "MainGameS.h"

#include <string>

#include "engine/Log.h"
#include "PlayerData.h"
#include "TableRules.h"
#include "TableTallies.h"
#include "VoteTally.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"

using W = WidgetLookup;

void MainGameS::showSheriffSelectMessage() {
    TableTallies::showSheriffBoard(*this, {sheriffTicketsLayout, sheriffTicketsTimeline, &electionTallyBoard},
                                   TableShape::standard(), electionTieSeen, [this] { showSheriffElectionInfo(); });
}

void MainGameS::showSheriffElectionInfo() {
    TableTallies::showSheriffResult(sheriffResultLayout, sheriffResultTimeline, TableShape::standard());
}

void MainGameS::showTicketDieOrDieInfo() {
    TableTallies::showExileBoard(*this, {exileTicketsLayout, exileTicketsTimeline, &exileTallyBoard},
                                 TableShape::standard(), [this] { showDieMessage(); });
}

void MainGameS::showTicketModelLayerWithDay(int day) {
    if (day < 0) return;
    W::setEnabled(voteModelLayout, "btn_left", VoteTally::boardCanGoBack(day));
    W::setEnabled(voteModelLayout, "btn_right", VoteTally::boardCanGoForward(day, PlayerData::dayCount));
    W::setText(voteModelLayout, "title", VoteTally::boardTitle(day));
    if (PlayerData::ticketModelMap.count(day)) engine::log("第%d天的票型存在", day);
    W::setText(voteModelLayout, "txt",
               VoteTally::boardText(PlayerData::ticketModelMap, PlayerData::ticketSheriffMap, day));
    W::setVisible(voteModelLayout, true);
}
