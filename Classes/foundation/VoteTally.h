#pragma once

#include <map>
#include <string>
#include <vector>

#include "TableShape.h"

// Who voted for whom in one vote, grouped and ordered the way every tally
// board of the game shows it, and whether the vote ended in a tie. Plain
// values only: the table scenes, the variant tables and the vote board all
// call these same functions, so a vote reads the same on every screen.
//
// Seats are those of the table's shape (0..11 unless a smaller table says
// so); -1 is an abstention. A ballot whose voter or target lies outside the
// table (a bad value from the server) is left out of every tally.
class VoteTally {
public:
    // The table state's storage; a table's own seats come from its shape.
    static constexpr int kSeatCount = TableShape::kMaxSeats;
    static constexpr int kAbstain = -1;
    // Index of the abstention sign among a board's votee entries: after the
    // seats (shape.abstainEntry()), 12 at the 12-seat table.
    static constexpr int kAbstainEntry = TableShape::standard().abstainEntry();
    static constexpr int kVotersPerRow = 3;
    static constexpr float kRowHeight = 130.f;
    static constexpr float kColumnWidth = 130.f;
    // Room below the last row when the board has to scroll.
    static constexpr float kContentMargin = 60.f;

    struct Ballot {
        int voter;
        int target;  // a seat, or kAbstain
    };

    // The voters of one target, in ascending seat order.
    struct Group {
        int key;  // the seat voted for, or kAbstain
        std::vector<int> voters;
        bool operator==(const Group& other) const { return key == other.key && voters == other.voters; }
    };
    using Groups = std::vector<Group>;

    struct Result {
        Groups groups;
        // The sheriff's pick stands first (it led, or it drew level with the
        // leader and was moved ahead of it).
        bool sheriffSupport = false;
        bool tie = false;
    };

    static bool isSeat(int seat, const TableShape& shape = TableShape::standard()) { return shape.isSeat(seat); }
    static bool isVoteTarget(int target, const TableShape& shape = TableShape::standard()) {
        return target == kAbstain || isSeat(target, shape);
    }

    // Groups the ballots by target and orders the groups: more voters first,
    // equal counts by ascending seat, the abstentions after every other group.
    static Groups group(const std::vector<Ballot>& ballots, const TableShape& shape = TableShape::standard());

    // The sheriff's vote breaks a draw with the leader: when the group of the
    // seat the sheriff voted for has as many voters as the first group, the
    // two swap places. Returns whether the sheriff's pick now stands first.
    // An unknown sheriff (-1) or a sheriff who abstained supports nobody.
    static bool applySheriffSupport(Groups& groups, int sheriffSeat, int sheriffVote,
                                    const TableShape& shape = TableShape::standard());

    // Tied: at least two groups other than the abstentions exist and the
    // second has as many voters as the first, unless the sheriff's support
    // decides it. No groups at all is no tie.
    static bool isTie(const Groups& groups, bool sheriffSupport);

    // The sheriff election: the seats that never stood (sheriffUp 0), alive or
    // dead, vote for a candidate. The sheriff's support does not apply.
    static Result sheriffElection(const int (&votes)[kSeatCount], const int (&sheriffUp)[kSeatCount],
                                  const TableShape& shape = TableShape::standard());

    // An exile vote: the living seats vote, and so does `justDied` (the seat
    // that has just died, -1 none) although it is already marked dead; the
    // sheriff's own vote supports its target.
    static Result exileVote(const int (&votes)[kSeatCount], const bool (&dead)[kSeatCount], int justDied,
                            int sheriffSeat, const TableShape& shape = TableShape::standard());

    // ---- Board layout ----
    // One head on a board: a votee entry (seat or kAbstainEntry) in the votee
    // column, or a voter seat in the voter grid; x, y are points inside its
    // container.
    struct Place {
        int entry;
        int column;
        int row;
        float x;
        float y;
        bool operator==(const Place& other) const {
            return entry == other.entry && column == other.column && row == other.row && x == other.x &&
                   y == other.y;
        }
    };
    struct Layout {
        int rows = 0;
        std::vector<Place> votees;
        std::vector<Place> voters;
    };

    // Rows a tally needs: three voters a row, every group starting a new row.
    static int rowCount(const Groups& groups);
    // Each group's votee at (0, -130 x row) and its voters three to a row
    // beside it, the k-th at (130 x (k mod 3), -130 x (row + k div 3)).
    static Layout layout(const Groups& groups, const TableShape& shape = TableShape::standard());
    // Whether the rows are taller than the scroll view, and then the height of
    // its content and the y of both containers.
    static bool needsScrolling(int rows, float viewHeight) { return rows * kRowHeight > viewHeight; }
    static float scrollContentHeight(int rows) { return rows * kRowHeight + kContentMargin; }
    static float containerY(int rows) { return rows * kRowHeight; }

    // ---- What a board does ----
    // The sheriff board: fewer than two candidates show the result at once
    // and no board; the first tied tally of a table holds the board instead
    // of the result; every other tally shows the result after the board.
    struct SheriffBoard {
        enum Next { ResultAtOnce, HeldOnTie, ResultAfterBoard } next = ResultAtOnce;
        Result tally;
    };
    static SheriffBoard sheriffBoard(const int (&votes)[kSeatCount], const int (&sheriffUp)[kSeatCount],
                                     bool tieHeldBefore, const TableShape& shape = TableShape::standard());
    // The exile board: nobody voted and a seat is reported dead, the notice
    // at once and no board; a tie in a first vote holds the board; otherwise
    // (a tied run-off too) the notice follows the board.
    struct ExileBoard {
        enum Next { NoticeAtOnce, HeldOnTie, NoticeAfterBoard } next = NoticeAtOnce;
        Result tally;
    };
    static ExileBoard exileBoard(const int (&votes)[kSeatCount], const bool (&dead)[kSeatCount], int justDied,
                                 int sheriffSeat, bool runOff, const TableShape& shape = TableShape::standard());
    // A board's scroll content for `rows`: taller than the view, it scrolls
    // (the content `scrollWidth` wide, or the view's width when 0, and the
    // rows plus a margin high, both columns at the top row); else the content
    // is the view and the columns sit a margin below its top.
    struct Content {
        bool scrolls = false;
        float width = 0.f;
        float height = 0.f;
        float columnsY = 0.f;
    };
    static Content boardContent(int rows, float viewWidth, float viewHeight, float scrollWidth);

    // ---- Vote-pattern board ----
    // A stored day's votes: one entry per seat of the table (0..11 at 12
    // seats), then (when present) as many of the tie-break vote that
    // followed; a value below -1 marks a seat that took no part.
    static std::string boardTitle(int day);
    // Lines "【target】 <- 【voter】 【voter】 " per group ("【弃票】" for the
    // abstentions), seat numbers as shown to players (seat + 1); the tie-break
    // vote follows under a line of dashes.
    static std::string patternText(const std::vector<int>& pattern, int sheriffSeat,
                                   const TableShape& shape = TableShape::standard());
    // The board's text for a day: the pattern text of the stored day, or
    // "无投票情况" when nothing is stored for it.
    static std::string boardText(const std::map<int, std::vector<int>>& patterns, const std::map<int, int>& sheriffs,
                                 int day, const TableShape& shape = TableShape::standard());
    // Days run from 0 (the sheriff election) to the current day.
    static bool boardCanGoBack(int day) { return day > 0; }
    static bool boardCanGoForward(int day, int dayCount) { return day < dayCount; }
    static int boardStep(int day, int step, int dayCount);
};
