/*
 * Plays one input through a decoder into a state model twice, unsplit and in small segments, and
 * aborts if the two runs differ. feedWholeAndSegmented resets the model around each run and
 * compares the results; feed does the run itself, taking each message through decoding, the
 * main-thread queue, a frame and the model's checks, all on the calling thread. Two globals
 * outlive an input: the counts each model had when fresh, and the model that is still fresh from
 * the last reset.
 */
#include "support/ReceiveLoopFeed.h"

#include <cstdlib>
#include <map>
#include <string>

#include "MemoryByteSource.h"
#include "WireReader.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "support/FuzzCheck.h"

namespace fuzzing {

namespace {

constexpr float kFrame = 1.f / 30;
// What a fresh state of each model holds: live records, observers (the
// model's own; a model that runs a scene counts the scene's).
struct Baseline {
    // -1 means not counted yet; a real count is never negative.
    long objects = -1;
    size_t observers = 0;
    long objectsTornDown = -1;  // the same once the model tore down
};
// Keyed by address, so a model has to stay alive and in place from one input to the next.
std::map<const StateModel*, Baseline> g_baselines;
// The model whose reset ended the last input: the next input on it starts
// from a fresh state without another (a reset of another model undoes it).
const StateModel* g_fresh = nullptr;

std::string shortened(const std::string& text) {
    return text.size() > 64 ? text.substr(0, 64) + "..." : text;
}

// Where two texts part, with some of each around it.
std::string firstDifference(const std::string& whole, const std::string& cut) {
    // If one text is the beginning of the other, this stops at the shorter one's length. from is
    // never past that, so substr cannot throw. A difference at byte 100 shows up to 200 bytes from
    // byte 20 on.
    size_t at = 0;
    while (at < whole.size() && at < cut.size() && whole[at] == cut[at]) ++at;
    const size_t from = at > 80 ? at - 80 : 0;
    return "at byte " + std::to_string(at) + "\n   whole: ..." + whole.substr(from, 200) + "\n   cut:   ..." +
           cut.substr(from, 200);
}

}  // namespace

void initEngine() {
    engine::LogSink::setEcho(false);
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a pointer
    // to a literal.
    char pattern[] = "/tmp/ww-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir) engine::FileUtils::getInstance()->setWritablePath(std::string(dir) + "/");
}

void resetAll(StateModel& state) {
    auto* director = engine::Director::getInstance();
    director->resetForTests();
    engine::LogSink::clear();
    state.reset();
    // Ref::liveObjects is read right after a reset, so this frame has to run before the method
    // returns.
    director->mainLoop(kFrame);  // drops what the reset released into the pool
}

FeedResult feed(const MessageDecoder& decoder, const SessionInfo& session, StateModel& state, const std::string& bytes,
                size_t segment) {
    auto* director = engine::Director::getInstance();
    auto* scheduler = director->getScheduler();
    MemoryByteSource source(bytes, segment);
    WireReader reader(source);
    FeedResult result;
    for (;;) {
        const uint64_t before = reader.consumed();
        const uint64_t stateBefore = state.fingerprint();
        DecodedMessage message;
        const bool whole = decoder.decode(reader, session, message);

        // The receive thread's part: it reads and builds, it stores nothing.
        FUZZ_CHECK(state.fingerprint() == stateBefore, "decoding \"" + shortened(message.tag) + "\" wrote to the state");
        FUZZ_CHECK(scheduler->pendingMainThreadFunctions() == 0,
                   "decoding \"" + shortened(message.tag) + "\" queued main-thread work");
        // Running out of bytes is the ordinary end of an input. An empty one ends here at once,
        // with no messages and a trace of just the "end:" line.
        if (!whole) {
            FUZZ_CHECK(!reader.ok(), "decode of \"" + shortened(message.tag) + "\" failed with a sound reader");
            result.trace += "end:";
            result.trace += WireReader::describe(reader.error());
            result.trace += '\n';
            break;
        }
        FUZZ_CHECK(reader.ok(), "decode of \"" + shortened(message.tag) + "\" succeeded with a failed reader");
        FUZZ_CHECK(reader.consumed() > before, "a message that took no bytes");
        if (!message.known) {
            FUZZ_CHECK(!message.apply && message.reply.empty() && !message.endsConnection,
                       "unknown tag \"" + shortened(message.tag) + "\" carries work");
        }

        ++result.messages;
        result.trace += message.tag;
        result.trace += message.known ? "|" : "?|";
        result.trace += message.reply;
        result.trace += '\n';

        if (message.apply) {
            scheduler->performFunctionInMainThread(std::move(message.apply));
            // A moved-from function is left in an unspecified state; clearing it gives checkAfter
            // a defined value.
            message.apply = nullptr;
        }
        director->mainLoop(kFrame);
        // These extra frames pass no time, so they finish queued steps without moving the clock.
        // The loop stops as soon as the queue is empty, and with settleFrames() of 0 it does not
        // run.
        for (int frame = 0; frame < state.settleFrames() && scheduler->pendingMainThreadFunctions() > 0; ++frame) {
            director->mainLoop(0);
        }
        FUZZ_CHECK(scheduler->pendingMainThreadFunctions() == 0, "a frame left main-thread work queued");
        // Comes before the test for the end of the connection, so the closing message is checked
        // too and its effects precede the end line in the trace.
        state.checkAfter(message, result.trace);
        if (message.endsConnection) {
            result.trace += "end:closed by message\n";
            break;
        }
    }
    result.finalState = state.fingerprint();
    return result;
}

void feedWholeAndSegmented(const MessageDecoder& decoder, const SessionInfo& session, StateModel& state,
                           const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto* center = engine::NotificationCenter::getInstance();

    if (g_fresh != &state) resetAll(state);
    // Cleared before anything is played, because the run changes the state; only the full reset at
    // the very end sets it again.
    g_fresh = nullptr;
    Baseline& baseline = g_baselines[&state];
    // Taken once per model, on its first input, after a reset and before any byte is played.
    if (baseline.objects < 0) {
        baseline.objects = engine::Ref::liveObjects();
        baseline.observers = center->observerCount();
    }
    const FeedResult whole = feed(decoder, session, state, bytes, 0);
    FUZZ_CHECK(center->observerCount() == baseline.observers, "the receive loop left an observer");

    resetAll(state);
    FUZZ_CHECK(engine::Ref::liveObjects() == baseline.objects, "records outlived the reset");
    // Segments of 1 to 13 bytes cut ints and strings at every offset.
    const size_t segment = 1 + size % 13;
    // 30 bytes go in segments of 1 + 30 % 13 = 5; 13 bytes arrive one at a time.
    const FeedResult cut = feed(decoder, session, state, bytes, segment);
    FUZZ_CHECK(center->observerCount() == baseline.observers, "the receive loop left an observer");
    FUZZ_CHECK(cut.messages == whole.messages, "segmented stream decoded into another number of messages");
    FUZZ_CHECK(cut.trace == whole.trace, "segmented stream differs:\n" + firstDifference(whole.trace, cut.trace));
    if (cut.finalState != whole.finalState) {
        // Played again to show the fields: the feed is deterministic.
        resetAll(state);
        feed(decoder, session, state, bytes, 0);
        // The text must be taken here, before the next reset wipes the state it describes.
        const std::string wholeState = state.snapshot();
        resetAll(state);
        feed(decoder, session, state, bytes, segment);
        fail(__FILE__, __LINE__, "cut.finalState == whole.finalState",
             "segmented stream ended in another state:\n" + firstDifference(wholeState, state.snapshot()));
    }

    if (state.tearsDown()) {
        engine::Director::getInstance()->resetForTests();
        engine::LogSink::clear();
        state.tearDown();
        engine::Director::getInstance()->mainLoop(kFrame);
        // A torn-down model may hold another number of objects than a fresh one, so it gets its
        // own baseline, taken at its first tear-down. The return below leaves g_fresh null, which
        // makes the next input start with a reset.
        if (baseline.objectsTornDown < 0) baseline.objectsTornDown = engine::Ref::liveObjects();
        FUZZ_CHECK(engine::Ref::liveObjects() == baseline.objectsTornDown, "records outlived the tear-down");
        return;
    }
    resetAll(state);
    FUZZ_CHECK(engine::Ref::liveObjects() == baseline.objects, "records outlived the reset");
    g_fresh = &state;
}

}  // namespace fuzzing
