#pragma once

#include <functional>
#include <vector>

// The ordered flag poll of a table: the receive side raises bool flags in the
// table state, and the table's 0.1 s poll tests and clears them in one fixed
// order, whatever the state, each with its handler. A table lists its flags
// once; a flag raised meanwhile is seen on the next run.
//
//     poll.add(PlayerData::isSheriffUp, TableFlagPoll::ClearFirst, [this] { getSheriffUp(); });
//     poll.add(PlayerData::isUpdateSheriff, TableFlagPoll::ClearAfter, [this] { sheriffWin(); });
//     poll.run();   // in the poll
//
// ClearAfter keeps a flag that the handler itself raised again cleared with
// the rest; ClearFirst lets the handler raise it anew for the next run.
class TableFlagPoll {
public:
    enum Clearing { ClearFirst, ClearAfter };

    void add(bool& flag, Clearing clearing, std::function<void()> handler);
    // Each raised flag in the order added: cleared and handled.
    void run();
    size_t size() const { return _entries.size(); }

private:
    struct Entry {
        bool* flag;
        Clearing clearing;
        std::function<void()> handler;
    };
    std::vector<Entry> _entries;
};
