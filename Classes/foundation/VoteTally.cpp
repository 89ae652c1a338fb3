/*
 * Turns raw votes into ordered groups, a tie verdict, board positions and text. Votes first become
 * ballots, which group() filters and sorts; for exile votes and pattern text the sheriff's pick
 * may then move to the front, and a tie is judged only after that. The order matters, because
 * applySheriffSupport and isTie compare counts at the head of the list and so need sorted groups.
 * The board functions wrap these steps and decide what the screen does next. No state is kept
 * between calls.
 */
#include "VoteTally.h"

#include <algorithm>
#include <utility>

VoteTally::Groups VoteTally::group(const std::vector<Ballot>& ballots, const TableShape& shape) {
    // Keyed by target, so the groups come out by ascending seat, abstentions
    // (-1) first; voters keep the order of the ballots.
    std::map<int, std::vector<int>> byTarget;
    std::vector<Ballot> sorted;
    for (const Ballot& ballot : ballots) {
        if (isSeat(ballot.voter, shape) && isVoteTarget(ballot.target, shape)) sorted.push_back(ballot);
    }
    // The map orders only the targets, so the voters are sorted beforehand. Seats 4 and 1 voting
    // for 7, in that order, become the group 7 with voters 1, 4.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Ballot& a, const Ballot& b) { return a.voter < b.voter; });
    for (const Ballot& ballot : sorted) byTarget[ballot.target].push_back(ballot.voter);

    Groups groups;
    for (auto& entry : byTarget) groups.push_back(Group{entry.first, std::move(entry.second)});
    // Stability keeps the map's ascending seats among equal counts. Two votes each for 5 and 2
    // with three abstentions come out as 2, 5, -1: the abstentions go last although they are the
    // largest group.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        bool aAbstains = a.key == kAbstain;
        bool bAbstains = b.key == kAbstain;
        if (aAbstains != bAbstains) return bAbstains;
        return a.voters.size() > b.voters.size();
    });
    return groups;
}

bool VoteTally::applySheriffSupport(Groups& groups, int sheriffSeat, int sheriffVote, const TableShape& shape) {
    if (!isSeat(sheriffSeat, shape) || !isSeat(sheriffVote, shape) || groups.empty()) return false;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.key == sheriffVote; });
    if (it == groups.end()) return false;
    // A pick that already leads counts as support even when another group is level with it, and
    // isTie then reports no tie.
    if (it == groups.begin()) return true;
    if (it->voters.size() < groups.front().voters.size()) return false;
    // Only groups of equal size get here, so the swap keeps the counts descending as isTie
    // expects. With counts 3, 3, 2, a pick in the second group moves to the front, while one in
    // the third has already returned false.
    std::swap(*it, groups.front());
    return true;
}

bool VoteTally::isTie(const Groups& groups, bool sheriffSupport) {
    if (sheriffSupport) return false;
    std::vector<const Group*> contested;
    for (const Group& g : groups) {
        if (g.key != kAbstain) contested.push_back(&g);
    }
    if (contested.size() < 2) return false;
    // The counts descend, so the first two seats' groups decide: 4, 4, 1 is a tie and 4, 3, 3 is
    // not. Abstentions were filtered out above and can neither cause nor prevent one.
    return contested[1]->voters.size() >= contested[0]->voters.size();
}

VoteTally::Result VoteTally::sheriffElection(const int (&votes)[kSeatCount], const int (&sheriffUp)[kSeatCount],
                                             const TableShape& shape) {
    std::vector<Ballot> ballots;
    for (int seat = 0; seat < shape.seats && seat < kSeatCount; ++seat) {
        // Any non-zero value bars the seat from voting, while sheriffBoard counts only the value 1
        // as a candidate.
        if (sheriffUp[seat] == 0) ballots.push_back(Ballot{seat, votes[seat]});
    }
    Result result;
    result.groups = group(ballots, shape);
    result.tie = isTie(result.groups, false);
    return result;
}

VoteTally::Result VoteTally::exileVote(const int (&votes)[kSeatCount], const bool (&dead)[kSeatCount], int justDied,
                                       int sheriffSeat, const TableShape& shape) {
    std::vector<Ballot> ballots;
    for (int seat = 0; seat < shape.seats && seat < kSeatCount; ++seat) {
        if (!dead[seat] || seat == justDied) ballots.push_back(Ballot{seat, votes[seat]});
    }
    Result result;
    result.groups = group(ballots, shape);
    // The seat is checked before it is used as an index, since an unknown sheriff is -1.
    int sheriffVote = isSeat(sheriffSeat, shape) ? votes[sheriffSeat] : kAbstain;
    result.sheriffSupport = applySheriffSupport(result.groups, sheriffSeat, sheriffVote, shape);
    // Must follow applySheriffSupport, whose answer overrides a draw between the leading groups.
    result.tie = isTie(result.groups, result.sheriffSupport);
    return result;
}

int VoteTally::rowCount(const Groups& groups) {
    int rows = 0;
    for (const Group& g : groups) {
        // Division rounded up: 3 voters need (3 + 2) / 3 = 1 row, 4 need 2. layout() advances by
        // the same formula, and the two have to agree or the content height will not match the
        // placed heads.
        rows += (static_cast<int>(g.voters.size()) + kVotersPerRow - 1) / kVotersPerRow;
    }
    return rows;
}

VoteTally::Layout VoteTally::layout(const Groups& groups, const TableShape& shape) {
    Layout result;
    int row = 0;
    for (const Group& g : groups) {
        int entry = g.key == kAbstain ? shape.abstainEntry() : g.key;
        result.votees.push_back(Place{entry, 0, row, 0.f, -kRowHeight * row});
        int k = 0;
        for (int voter : g.voters) {
            int column = k % kVotersPerRow;
            // In a group starting at row 2, the fifth voter has k = 4 and lands in column 1 of row
            // 3, at (130, -390).
            int voterRow = row + k / kVotersPerRow;
            result.voters.push_back(Place{voter, column, voterRow, kColumnWidth * column, -kRowHeight * voterRow});
            ++k;
        }
        row += (static_cast<int>(g.voters.size()) + kVotersPerRow - 1) / kVotersPerRow;
    }
    result.rows = row;
    return result;
}

VoteTally::SheriffBoard VoteTally::sheriffBoard(const int (&votes)[kSeatCount], const int (&sheriffUp)[kSeatCount],
                                                bool tieHeldBefore, const TableShape& shape) {
    SheriffBoard board;
    int candidates = 0;
    for (int seat = 0; seat < shape.seats && seat < kSeatCount; ++seat) candidates += sheriffUp[seat] == 1 ? 1 : 0;
    // The untouched board already means ResultAtOnce, with an empty tally.
    if (candidates < 2) return board;
    board.tally = sheriffElection(votes, sheriffUp, shape);
    board.next = board.tally.tie && !tieHeldBefore ? SheriffBoard::HeldOnTie : SheriffBoard::ResultAfterBoard;
    return board;
}

VoteTally::ExileBoard VoteTally::exileBoard(const int (&votes)[kSeatCount], const bool (&dead)[kSeatCount],
                                            int justDied, int sheriffSeat, bool runOff, const TableShape& shape) {
    ExileBoard board;
    bool everyoneAbstained = true;
    for (int seat = 0; seat < shape.seats && seat < kSeatCount; ++seat) {
        everyoneAbstained = everyoneAbstained && votes[seat] == kAbstain;
    }
    // Here -1 in justDied means that no seat was reported, not an abstention. The returned board
    // keeps its default NoticeAtOnce and an empty tally.
    if (everyoneAbstained && justDied != kAbstain) return board;
    board.tally = exileVote(votes, dead, justDied, sheriffSeat, shape);
    board.next = board.tally.tie && !runOff ? ExileBoard::HeldOnTie : ExileBoard::NoticeAfterBoard;
    return board;
}

VoteTally::Content VoteTally::boardContent(int rows, float viewWidth, float viewHeight, float scrollWidth) {
    Content content;
    // In a view 400 high, 4 rows take 520 and scroll, giving a content height of 580 and columns
    // at 520. 3 rows take 390 and fit, with the columns at 340.
    content.scrolls = needsScrolling(rows, viewHeight);
    if (content.scrolls) {
        content.width = scrollWidth > 0 ? scrollWidth : viewWidth;
        content.height = scrollContentHeight(rows);
        content.columnsY = containerY(rows);
    } else {
        content.width = viewWidth;
        content.height = viewHeight;
        content.columnsY = viewHeight - kContentMargin;
    }
    return content;
}

std::string VoteTally::boardTitle(int day) {
    if (day == 0) return "警长竞选票型";
    return "第" + std::to_string(day) + "天票型";
}

namespace {

void appendGroups(std::string& text, const VoteTally::Groups& groups) {
    for (const VoteTally::Group& g : groups) {
        if (g.key == VoteTally::kAbstain) {
            text += "【弃票】 <- ";
        } else {
            text += "【" + std::to_string(g.key + 1) + "】 <- ";
        }
        for (int voter : g.voters) text += "【" + std::to_string(voter + 1) + "】 ";
        text += "\n";
    }
}

// A pattern too short to hold the entry reads as an abstention, which gives no sheriff support.
int entryAt(const std::vector<int>& pattern, int index) {
    if (index < 0 || index >= static_cast<int>(pattern.size())) return VoteTally::kAbstain;
    return pattern[index];
}

}  // namespace

std::string VoteTally::patternText(const std::vector<int>& pattern, int sheriffSeat, const TableShape& shape) {
    const int kRound = shape.seats;
    std::vector<Ballot> first;
    std::vector<Ballot> tieBreak;
    for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
        if (pattern[i] < kAbstain) continue;  // took no part
        if (i < kRound) {
            first.push_back(Ballot{i, pattern[i]});
        } else {
            // Second-round entries are shifted back to seats: at 12 seats, index 15 is the vote of
            // seat 3. Entries beyond two rounds still map outside the table, and group() drops
            // them.
            tieBreak.push_back(Ballot{i - kRound, pattern[i]});
        }
    }
    Groups firstGroups = group(first, shape);
    Groups tieBreakGroups = group(tieBreak, shape);

    bool sheriffKnown = isSeat(sheriffSeat, shape);
    int firstTarget = sheriffKnown ? entryAt(pattern, sheriffSeat) : kAbstain;
    int tieBreakTarget = firstTarget;
    // The sheriff's second vote is read only when both rounds are complete; with any other length
    // the first target supports the tie-break groups too.
    if (sheriffKnown && pattern.size() == static_cast<size_t>(2 * kRound)) {
        tieBreakTarget = entryAt(pattern, sheriffSeat + kRound);
    }
    applySheriffSupport(firstGroups, sheriffSeat, firstTarget, shape);
    applySheriffSupport(tieBreakGroups, sheriffSeat, tieBreakTarget, shape);

    std::string text;
    appendGroups(text, firstGroups);
    if (!tieBreakGroups.empty()) {
        text += "---------------------------------\n";
        appendGroups(text, tieBreakGroups);
    }
    return text;
}

std::string VoteTally::boardText(const std::map<int, std::vector<int>>& patterns, const std::map<int, int>& sheriffs,
                                 int day, const TableShape& shape) {
    auto pattern = patterns.find(day);
    if (pattern == patterns.end()) return "无投票情况";
    auto sheriff = sheriffs.find(day);
    int sheriffSeat = sheriff == sheriffs.end() ? kAbstain : sheriff->second;
    return patternText(pattern->second, sheriffSeat, shape);
}

int VoteTally::boardStep(int day, int step, int dayCount) {
    // std::clamp requires the lower bound not to exceed the upper, so a negative day count is
    // raised to 0. Stepping by 1 from day 3 of 3 stays at 3.
    int last = std::max(0, dayCount);
    return std::clamp(day + step, 0, last);
}
