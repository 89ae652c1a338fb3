// Who voted for whom: the sheriff tally and the election result, the exile
// tally before the death notice, and the board of one day's vote pattern.
// Grouping, order, the sheriff's support and the tie rule are VoteTally's.
#include "MainGameS.h"

#include <string>

#include "KZImageView.h"
#include "engine/Log.h"
#include "PlayerData.h"
#include "TableRules.h"
#include "VoteTally.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using W = WidgetLookup;

namespace {
const char* const kDefaultHead = "commonImage/definedHead_100.png";
// The tallies stay up this long before what follows them.
constexpr float kTallySeconds = 8.0f;
// The exile panel's content width when it scrolls.
constexpr float kExileScrollWidth = 620.f;

void hideAll(const engine::Vector<engine::Node*>& heads) {
    for (engine::Node* head : heads) head->setVisible(false);
}

void logTie(const VoteTally::Groups& groups, bool tie, const char* format) {
    // The second contested group decides: the tally is no tie when it has
    // fewer voters than the first.
    if (tie) return;
    int contested = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].key == VoteTally::kAbstain) continue;
        if (++contested == 2) {
            engine::log(format, static_cast<int>(i));
            return;
        }
    }
}
}  // namespace

void MainGameS::layoutTally(engine::Node* panel, const engine::Vector<engine::Node*>& voterHeads,
                            const engine::Vector<engine::Node*>& voteeHeads, const VoteTally::Groups& groups,
                            float scrollWidth) {
    auto* scroll = W::findAs<engine::ui::ScrollView>(panel, "ScrollView_1");
    engine::Node* voterHolder = W::find(scroll, "voterJD");
    engine::Node* voteeHolder = W::find(scroll, "voteeJD");
    const VoteTally::Layout layout = VoteTally::layout(groups);
    if (scroll && VoteTally::needsScrolling(layout.rows, scroll->getContentSize().height)) {
        scroll->setClippingEnabled(true);
        const float width = scrollWidth > 0 ? scrollWidth : scroll->getContentSize().width;
        scroll->setInnerContainerSize(engine::Size(width, VoteTally::scrollContentHeight(layout.rows)));
        const float y = VoteTally::containerY(layout.rows);
        if (voterHolder) voterHolder->setPositionY(y);
        if (voteeHolder) voteeHolder->setPositionY(y);
    }
    for (const VoteTally::Place& place : layout.votees) {
        const int key = place.entry == VoteTally::kAbstainEntry ? VoteTally::kAbstain : place.entry;
        engine::log("--- %d  [%d]", key, place.row);
        if (place.entry < static_cast<int>(voteeHeads.size())) {
            engine::Node* head = voteeHeads.at(place.entry);
            head->setPosition(place.x, place.y);
            head->setVisible(true);
        }
    }
    for (const VoteTally::Place& place : layout.voters) {
        engine::log("++++++ %d  [%d,%d]", place.entry, place.column, place.row);
        if (place.entry < static_cast<int>(voterHeads.size())) {
            engine::Node* head = voterHeads.at(place.entry);
            head->setPosition(place.x, place.y);
            head->setVisible(true);
        }
    }
}

void MainGameS::showSheriffSelectMessage() {
    engine::log("-------竞选警长-------");
    hideAll(sheriffVoterHeads);
    hideAll(sheriffVoteeHeads);

    const VoteTally::SheriffBoard board =
        VoteTally::sheriffBoard(PlayerData::allPlayerSelect, PlayerData::sheriffUp, electionTieSeen);
    if (board.next == VoteTally::SheriffBoard::ResultAtOnce) {
        // Nothing to vote on: the result at once.
        showSheriffElectionInfo();
        return;
    }
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        engine::log("sheriffUp   [%d]", PlayerData::sheriffUp[seat]);
    }
    const VoteTally::Result& tally = board.tally;
    layoutTally(sheriffTicketsLayout, sheriffVoterHeads, sheriffVoteeHeads, tally.groups, 0);
    logTie(tally.groups, tally.tie, "竞选凭票====第0 和 第%d 比较");

    W::setVisible(sheriffTicketsLayout, true);
    if (sheriffTicketsTimeline) sheriffTicketsTimeline->play("showAniamtion", false);

    if (board.next == VoteTally::SheriffBoard::HeldOnTie) {
        // The server runs the tie-break vote; its tally leads to the result.
        electionTieSeen = true;
        return;
    }
    scheduleOnce(
        [this](float) {
            W::setVisible(sheriffTicketsLayout, false);
            showSheriffElectionInfo();
        },
        kTallySeconds, "policeCallback");
}

void MainGameS::showSheriffElectionInfo() {
    W::setVisible(sheriffResultLayout, "s_nobody", false);
    W::setVisible(sheriffResultLayout, "s_head", false);
    const int sheriff = PlayerData::sheriffId;
    if (!TableRules::isSeat(sheriff)) {
        W::setVisible(sheriffResultLayout, "s_nobody", true);
    } else {
        engine::Node* holder = W::find(sheriffResultLayout, "s_head");
        engine::Node* head = holder ? holder->getChildByTag(700) : nullptr;
        if (head) {
            W::setTexture(head, "s_headNumber", "commonImage/mgs_number_" + std::to_string(sheriff + 1) + ".png");
            if (auto* image = W::findAs<KZImageView>(head, "i_headImage")) {
                image->loadWebImageTexture(PlayerData::allPlayerImg[sheriff], kDefaultHead);
            }
        }
        W::setVisible(holder, true);
    }
    W::setVisible(sheriffResultLayout, true);
    if (sheriffResultTimeline) sheriffResultTimeline->play("policeElectedAnimation", false);
}

void MainGameS::showTicketDieOrDieInfo() {
    const VoteTally::ExileBoard board = VoteTally::exileBoard(PlayerData::allPlayerSelect, PlayerData::allPlayerDie,
                                                              PlayerData::nowDie1, PlayerData::sheriffId,
                                                              PlayerData::isPK);
    if (board.next == VoteTally::ExileBoard::NoticeAtOnce) {
        // Nothing to tally: straight to the death notice.
        showDieMessage();
    } else {
        hideAll(exileVoterHeads);
        hideAll(exileVoteeHeads);
        const VoteTally::Result& tally = board.tally;
        layoutTally(exileTicketsLayout, exileVoterHeads, exileVoteeHeads, tally.groups, kExileScrollWidth);
        if (!tally.tie) engine::log("不是平票");
        engine::log("--------------");

        W::setVisible(exileTicketsLayout, true);
        if (exileTicketsTimeline) exileTicketsTimeline->play("showAnimation", false);

        // A tie in the first vote waits for the server's tie-break vote.
        if (board.next == VoteTally::ExileBoard::NoticeAfterBoard) {
            scheduleOnce(
                [this](float) {
                    W::setVisible(exileTicketsLayout, false);
                    showDieMessage();
                },
                kTallySeconds, "dieCallback");
        }
    }
    for (int& vote : PlayerData::allPlayerSelect) vote = -1;
    for (bool& candidate : PlayerData::tiredUp) candidate = false;
    PlayerData::isPK = false;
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
