/*
 * Stores the address of each flag, not its value, so every registered flag must outlive the poll.
 */
#include "TableFlagPoll.h"

#include <utility>

void TableFlagPoll::add(bool& flag, Clearing clearing, std::function<void()> handler) {
    _entries.push_back(Entry{&flag, clearing, std::move(handler)});
}

void TableFlagPoll::run() {
    // Handlers must not call add(), which could reallocate the vector being walked.
    for (const Entry& entry : _entries) {
        if (!*entry.flag) continue;
        if (entry.clearing == ClearFirst) *entry.flag = false;
        if (entry.handler) entry.handler();
        if (entry.clearing == ClearAfter) *entry.flag = false;
    }
}
