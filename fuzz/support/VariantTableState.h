#pragma once

#include <functional>
#include <string>

#include "support/TableState.h"

class VariantTableScene;

namespace fuzzing {

// PlayerData as TableState models it, read by a running 6-seat table scene:
// every reset builds a fresh scene of the table (its designer layouts, its
// schedules) and runs it; after every message the scene's clock moves on by
// one tick of its poll, so the poll reads what the message wrote, enters a
// new state, runs its flags and takes the thrown gifts; its countdowns,
// rejoin attempts and delayed callbacks run as game time passes. The table
// has no server port, so a rejoin opens no connection.
//
// Invariants after every message, besides those of the table state:
// - the table scene is still the running scene and has entered the state the
//   server named;
// - the scene has a head for each of its own seats and none beyond them, and
//   nothing it shows names a seat beyond them (a seat-number picture, a
//   text's "N号");
// - the poll took every thrown gift; what the table queued for the main
//   thread is done within two frames.
class VariantTableState : public TableState {
public:
    struct Table {
        const char* name;
        int rulesType;                          // LocalStateData's rules type
        int seats;                              // the seats the scene has
        std::function<VariantTableScene*()> create;
    };

    explicit VariantTableState(Table table) : _table(std::move(table)) {}

    void reset() override;
    void write(StateSink& out) const override;
    void checkAfter(const DecodedMessage& message, std::string& trace) override;
    // The table queues some steps for the next frame (its layers' answers
    // to a notification, a closed connection's news); they queue no more.
    int settleFrames() const override { return 2; }
    bool tearsDown() const override { return true; }
    void tearDown() override;

protected:
    void takeGifts(std::string& trace) override;

private:
    Table _table;
    VariantTableScene* _scene = nullptr;
};

}  // namespace fuzzing
