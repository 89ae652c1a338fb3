/*
 * Shows the results of the sheriff and exile votes held in PlayerData. VoteTally picks the course;
 * the board then either stays up for a tie or is hidden by a one-shot callback that runs the
 * caller's next step. When there is nothing to show, that step runs at once. The exile path also
 * clears the votes it has tallied, while the sheriff path leaves them in place.
 */
#include "TableTallies.h"

#include <string>

#include "PhaseHeads.h"
#include "PlayerData.h"
#include "TableVoteBoard.h"
#include "VoteTally.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/layout/Timeline.h"

using W = WidgetLookup;

namespace TableTallies {

namespace {
constexpr int kResultHeadTag = 700;

void logTie(const VoteTally::Groups& groups, bool tie, const char* format) {
    // The second contested group decides: the tally is no tie when it has
    // fewer voters than the first.
    if (tie) return;
    // Counts groups other than abstentions and logs the index of the second. With abstentions at
    // index 0 and contested groups at 1 and 2 it logs 2; with fewer than two contested groups it
    // logs nothing.
    int contested = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].key == VoteTally::kAbstain) continue;
        if (++contested == 2) {
            engine::log(format, static_cast<int>(i));
            return;
        }
    }
}

void showBoard(const Board& board, const VoteTally::Groups& groups, const char* animation) {
    if (board.heads) {
        board.heads->hideHeads();
        board.heads->show(groups);
    }
    W::setVisible(board.root, true);
    if (board.timeline) board.timeline->play(animation, false);
}

void after(engine::Node& scene, const Board& board, const char* key, const std::function<void()>& next) {
    engine::Node* root = board.root;
    // The closure copies the root pointer and the next step, as the references passed in may be
    // gone by the time it runs. The panel itself must still exist then.
    scene.scheduleOnce(
        [root, next](float) {
            W::setVisible(root, false);
            if (next) next();
        },
        kTallySeconds, key);
}
}  // namespace

engine::Node* makeHead(int seat, int tag) {
    engine::Node* head = PhaseHeads::createHead(seat);
    if (!head) return nullptr;
    head->setTag(tag);
    head->setVisible(false);
    return head;
}

void showSheriffBoard(engine::Node& scene, const Board& board, const TableShape& shape, bool& tieHeld,
                      const std::function<void()>& showResult) {
    engine::log("-------竞选警长-------");
    if (board.heads) board.heads->hideHeads();
    // The flag goes in as earlier tallies left it and is set only further down, so this call
    // decides on the past ties alone.
    const VoteTally::SheriffBoard next =
        VoteTally::sheriffBoard(PlayerData::allPlayerSelect, PlayerData::sheriffUp, tieHeld, shape);
    if (next.next == VoteTally::SheriffBoard::ResultAtOnce) {
        // Nothing to vote on: the result at once.
        if (showResult) showResult();
        return;
    }
    for (int seat = 0; seat < shape.seats; ++seat) engine::log("sheriffUp   [%d]", PlayerData::sheriffUp[seat]);
    showBoard(board, next.tally.groups, "showAniamtion");
    logTie(next.tally.groups, next.tally.tie, "竞选凭票====第0 和 第%d 比较");
    if (next.next == VoteTally::SheriffBoard::HeldOnTie) {
        // The server runs the tie-break vote; its tally leads to the result.
        tieHeld = true;
        return;
    }
    after(scene, board, "policeCallback", showResult);
}

void showSheriffResult(engine::Node* panel, engine::Timeline* timeline, const TableShape& shape) {
    W::setVisible(panel, "s_nobody", false);
    W::setVisible(panel, "s_head", false);
    const int sheriff = PlayerData::sheriffId;
    // The id is tested against this table's shape: at 6 seats a sheriffId of 8 shows "s_nobody".
    if (!shape.isSeat(sheriff)) {
        W::setVisible(panel, "s_nobody", true);
    } else {
        engine::Node* holder = W::find(panel, "s_head");
        // Refills the head already in the holder instead of making one; if either is missing, the
        // panel still opens.
        if (engine::Node* head = holder ? holder->getChildByTag(kResultHeadTag) : nullptr) PhaseHeads::fillHead(head, sheriff);
        W::setVisible(holder, true);
    }
    W::setVisible(panel, true);
    if (timeline) timeline->play("policeElectedAnimation", false);
}

void showExileBoard(engine::Node& scene, const Board& board, const TableShape& shape,
                    const std::function<void()>& showNotice) {
    // Has to come before the clearing at the end, which wipes the votes and the run-off flag read
    // here.
    const VoteTally::ExileBoard next = VoteTally::exileBoard(PlayerData::allPlayerSelect, PlayerData::allPlayerDie,
                                                             PlayerData::nowDie1, PlayerData::sheriffId,
                                                             PlayerData::isPK, shape);
    if (next.next == VoteTally::ExileBoard::NoticeAtOnce) {
        // Nothing to tally: straight to the death notice.
        if (showNotice) showNotice();
    } else {
        showBoard(board, next.tally.groups, "showAnimation");
        if (!next.tally.tie) engine::log("不是平票");
        engine::log("--------------");
        // A tie in the first vote waits for the server's tie-break vote.
        if (next.next == VoteTally::ExileBoard::NoticeAfterBoard) after(scene, board, "dieCallback", showNotice);
    }
    // Reached on every path. A notice run at once still sees the votes, but one scheduled after
    // the board runs when they are already cleared.
    for (int& vote : PlayerData::allPlayerSelect) vote = -1;
    for (bool& candidate : PlayerData::tiredUp) candidate = false;
    PlayerData::isPK = false;
}

}  // namespace TableTallies
