#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/ReceiveLoopFeed.h"

namespace fuzzing {

// PlayerData as the table receive loops write it, and the requests that
// their messages send on the lobby connection (NetContral::lobbySender).
//
// Invariants after every message:
// - every seat field holds -1 ("nobody") or a seat of the table;
// - sheriff candidacy entries are 0, 1 or -2; the identity-snatch answer
//   names one of the three cards or none;
// - each seat's five good-gift slots fill from the left, each slot holds a
//   good-gift type once with a positive count (an empty one type 0, count 0);
//   bad gifts are of bad types and fewer than a list can announce;
// - a message adds at most one thrown gift to the queue, for a seat of the
//   table (the queue is then emptied, as the table scene does each frame);
// - each day's vote pattern holds at most two votes per seat, every one for
//   a seat or none; the day's sheriff entry is a seat or none;
// - the only lobby request a table message makes is a diamond refresh.
class TableState : public StateModel {
public:
    TableState();
    void reset() override;
    void write(StateSink& out) const override;
    void checkAfter(const DecodedMessage& message, std::string& trace) override;

protected:
    // One whole request that a message made on the lobby connection.
    virtual void checkLobbyRequest(const std::string& request);
    // One post of an observed notification: its name and the text it carried.
    virtual void checkNotification(const std::string& name, const std::string& text);
    // The notifications to observe.
    virtual std::vector<std::string> observed() const;
    // What the table scene does each frame: every waiting gift is taken once
    // (by default taken here, as no scene runs).
    virtual void takeGifts(std::string& trace);

private:
    class Observer;
    Observer* _observer;
    std::vector<std::string> _lobbyRequests;
    std::vector<std::pair<std::string, std::string>> _notifications;
    bool _observing = false;
};

}  // namespace fuzzing
