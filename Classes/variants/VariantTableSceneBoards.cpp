// The two tally boards of the day at a variant table (the sheriff election's
// and the exile vote's), the sheriff result panel and the death notice that
// follow them. Built once with the table; TableTallies lays out each tally
// and schedules what follows, the same as at the standard table.
#include "VariantTableScene.h"

#include "DeadInfoNoticeLayer.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "TableTallies.h"
#include "WidgetLookup.h"

using namespace TableRules;
using W = WidgetLookup;

namespace {
constexpr int kBoardZOrder = 11;
}  // namespace

void VariantTableScene::loadSheriffElectionVoterLayer() {
    _policeElectedTicketsNode =
        loadLayout("PoliceElectedTicketsLayer/PoliceElectedTicketsLayer.csb", &_policeElectedTicketsTimeline);
    if (!_policeElectedTicketsNode) return;
    _policeElectedTicketsNode->setVisible(false);
    // The sheriff board scrolls at its view's own width.
    _sheriffBoard.build(_policeElectedTicketsNode, _traits.table, TableTallies::makeHead,
                        {0.f, TableVoteBoard::ShortTally::FitView});
    addChild(_policeElectedTicketsNode, kBoardZOrder);
}

void VariantTableScene::loadOutPersonVoterResultLayer() {
    _outPersonTicketsNode = loadLayout("OutPersonTicketsLayer/OutPersonTicketsLayer.csb", &_outPersonTicketsTimeline);
    if (!_outPersonTicketsNode) return;
    _outPersonTicketsNode->setVisible(false);
    _exileBoard.build(_outPersonTicketsNode, _traits.table, TableTallies::makeHead,
                      {TableVoteBoard::kExileScrollWidth, TableVoteBoard::ShortTally::FitView});
    addChild(_outPersonTicketsNode, kBoardZOrder);
}

void VariantTableScene::showSheriffElectionVoterResult() {
    TableTallies::showSheriffBoard(*this, {_policeElectedTicketsNode, _policeElectedTicketsTimeline, &_sheriffBoard},
                                   _traits.table, _sheriffVoteTied, [this] { showSheriffElectionResult(); });
}

void VariantTableScene::showSheriffElectionResult() {
    // A result that comes after the table left the election shows nothing,
    // as the death notice after the exile result.
    if (_gameState != stateSheriffElected) return;
    TableTallies::showSheriffResult(_policeElectedResultNode, _policeElectedResultTimeline, _traits.table);
}

void VariantTableScene::showOutPersonVoterResultLayer() {
    TableTallies::showExileBoard(*this, {_outPersonTicketsNode, _outPersonTicketsTimeline, &_exileBoard},
                                 _traits.table, [this] { showDeadInfoNotice(); });
}

void VariantTableScene::showDeadInfoNotice() {
    // A notice that comes after the table left the exile result shows
    // nothing; the deaths stay for the next notice.
    if (_gameState != stateExileResult) return;
    noticeDeaths();
}

void VariantTableScene::noticeDeaths() {
    showDeaths(PlayerData::nowDie1, PlayerData::nowDie2);
    PlayerData::nowDie1 = -1;
    PlayerData::nowDie2 = -1;
}

void VariantTableScene::showDeaths(int first, int second) {
    if (!_deadInfoNoticeLayer) return;
    // A seat outside the table is nobody on the notice.
    _deadInfoNoticeLayer->setupDeadSeatId(PhaseLayerFrame::seatAtTable(first, seats()),
                                          PhaseLayerFrame::seatAtTable(second, seats()));
    _deadInfoNoticeLayer->setVisible(true);
}
