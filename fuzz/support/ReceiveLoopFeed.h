#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DecodedMessage.h"
#include "MessageDecoder.h"
#include "support/StateSink.h"

namespace fuzzing {

// The state holders that one receive loop writes to, as a fuzz target sees
// them: put back to a fresh client's state between inputs, written out whole
// for comparison, and checked after every message the main thread applied.
class StateModel {
public:
    virtual ~StateModel() = default;
    // A fresh client's state, the fields that a log-out keeps included. The
    // notifications the model observes stay observed: the first reset adds
    // them, and the feed checks that nothing else observes.
    virtual void reset() = 0;
    // Every field a message may change, in a fixed order: equal fields,
    // equal state.
    virtual void write(StateSink& out) const = 0;
    // The fields as a fingerprint (compared around every message) and as
    // text (to show a difference).
    uint64_t fingerprint() const {
        StateSink out(StateSink::Kind::Fingerprint);
        write(out);
        return out.fingerprint();
    }
    std::string snapshot() const {
        StateSink out(StateSink::Kind::Text);
        write(out);
        return out.takeText();
    }
    // Runs on the main thread after `message` was applied: checks the
    // invariants and appends to `trace` what the message caused outside the
    // state holders (requests sent, notifications posted). May take out what
    // a scene would take out each frame (thrown gifts).
    virtual void checkAfter(const DecodedMessage& message, std::string& trace) = 0;
    // Frames of no game time the main thread may take to finish what a frame
    // queued for it (a scene queues some of its steps for the next frame);
    // 0: a frame leaves nothing queued.
    virtual int settleFrames() const { return 0; }
    // A model whose reset is dear (it builds a table scene) ends an input by
    // tearing down instead: what the input made is gone, nothing is built
    // for an input that may never come (the next one goes to another model
    // first). The next input on it starts with a reset.
    virtual bool tearsDown() const { return false; }
    virtual void tearDown() {}
};

struct FeedResult {
    size_t messages = 0;     // decoded whole and applied
    std::string trace;       // tags, replies, side effects, how it ended
    uint64_t finalState = 0; // fingerprint of the state at the end
};

// Once per process: no log echo (the log still fills its capped sink), a
// temporary writable path.
void initEngine();

// Puts the engine back as a fresh process has it (no scenes, no queued
// main-thread work, empty log; the only observers are the state model's),
// then the state model.
void resetAll(StateModel& state);

// Plays `bytes` through `decoder` as the receive loop of a connection plays
// a socket's stream: the same WireReader over a MemoryByteSource handing out
// at most `segment` bytes per read (0: all at once). Each whole message's
// apply step goes through the engine's run-on-main-thread queue and a frame
// runs it; then the invariants are checked. Stops where the connection would
// close: a message that cannot be read whole, or one that ends the
// connection.
//
// Also checked for every message: decoding (the receive thread's part)
// leaves the state holders (their fingerprint) and the main-thread queue
// alone, so a message read only in part changes nothing; a decoded message
// took bytes from the stream (no loop without progress); an unknown tag
// carries no work.
FeedResult feed(const MessageDecoder& decoder, const SessionInfo& session, StateModel& state, const std::string& bytes,
                size_t segment);

// The body of a target: the input played once whole and once cut into small
// segments (how TCP splits a stream must change nothing), each from a fresh
// state; both must end in the same trace and the same state (compared once,
// at the end; a difference is shown field by field from a replay), and a
// reset (or a tear-down) must free every record the input created.
void feedWholeAndSegmented(const MessageDecoder& decoder, const SessionInfo& session, StateModel& state,
                           const uint8_t* data, size_t size);

}  // namespace fuzzing
