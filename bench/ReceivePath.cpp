// The receive path of a table connection: a recorded stream of a whole
// 12-seat game decoded and applied to the table state, against a plain read
// of the same bytes (the ceiling that decoding can approach).
#include <benchmark/benchmark.h>

#include <vector>

#include "DecodedMessage.h"
#include "GameGiftInfoModel.h"
#include "MemoryByteSource.h"
#include "PlayerData.h"
#include "StandardTableMessages.h"
#include "WireMessage.h"
#include "WireReader.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace {

// The messages back to back as one byte stream, with their number. The count serves as the check
// that a pass decoded everything and as the item count of both benchmarks.
struct Recording {
    std::string bytes;
    int messages = 0;
};

// What a standard table server sends a client through one game: matching,
// seating, five nights and days with speeches, votes, gifts and keep-alives.
Recording recordGame() {
    // Builds 305 messages: 29 before the first day, 53 on each of the five days, 10 more for the
    // first day's sheriff election and one at the end. All values are fixed or computed from seat
    // and day, so each run measures the same bytes.
    Recording r;
    // Appending and counting happen together, so the count cannot drift from the stream when
    // messages are added or removed.
    auto add = [&](const WireMessage& m) {
        r.bytes += m.bytes();
        ++r.messages;
    };
    auto tag = [](const char* t) { return WireMessage(t); };
    add(tag("<#MATCH_OK#>"));
    for (int n = 1; n <= 12; ++n) add(tag("<#MATCH_NUM#>").putInt(n));
    for (int s = 0; s < 12; ++s) add(tag("<#READY_OK#>").putInt(s));
    add(tag("<#GAME_BEGIN#>").putInt(987654));
    WireMessage players = tag("<#U_HEAD_LV_NAME#>");
    // The seat count comes first, then five fields for each seat in turn: two strings and three
    // integers.
    players.putInt(12);
    for (int s = 0; s < 12; ++s) {
        players.putString("玩家" + std::to_string(s)).putString("http://img.example/head/" + std::to_string(s) + ".png");
        players.putInt(10 + s).putInt(200 + s).putInt(100 + s);
    }
    add(players);
    add(tag("<#SELF_IDENTITY#>").putInt(3).putInt(0));
    // The leading 4 is the number of seats that follow. The same four seats send their WORF_KILL
    // in each night below.
    add(tag("<#WORF_TEAM#>").putInt(4).putInt(3).putInt(5).putInt(8).putInt(10));
    for (int day = 1; day <= 5; ++day) {
        add(tag("<#DAY_TIME#>").putInt(day));
        add(tag("<#CLOSE_EYES#>"));
        add(tag("<#ACTION_1#>"));
        for (int wolf : {3, 5, 8, 10}) add(tag("<#WORF_KILL#>").putInt(wolf).putInt(day));
        add(tag("<#WORF_FINISH#>"));
        add(tag("<#ACTION_2#>"));
        add(tag("<#WARLOCK_ALL#>").putInt(1).putInt(1).putInt(day));
        if (day == 1) {
            add(tag("<#SHERIFF_1#>"));
            add(tag("<#SHERIFF_ALL#>").putInt(3).putInt(0).putInt(4).putInt(7));
            add(tag("<#SHERIFF_2#>"));
            for (int s : {0, 4, 7}) add(tag("<#CHANGE_SAY_SHERIFF#>").putInt(s));
            add(tag("<#VOTER_1#>"));
            add(tag("<#SHERIFF_ELECTED#>"));
            WireMessage votes = tag("<#PIAO_XING#>");
            votes.putInt(0).putInt(12);
            for (int s = 0; s < 12; ++s) votes.putInt(s % 3 == 0 ? 4 : 7);
            add(votes.putInt(-1));
            add(tag("<#SHERIFF_SEAT_ID#>").putInt(4));
        }
        add(tag("<#KILL_NIGHT#>").putInt(0));
        add(tag("<#CHANGE_KNOW_MESSAGE#>"));
        add(tag("<#KILL_NOW#>").putInt(day));
        add(tag("<#KILL_NOW#>").putInt(-1));
        add(tag("<#LAST_MESSAGE#>"));
        add(tag("<#CHANGE_LAST_SPEAK#>").putInt(day));
        add(tag("<#OPEN_EYES#>"));
        add(tag("<#SHERIFF_ACTION#>"));
        add(tag("<#ALL_SAY#>"));
        for (int s = 0; s < 12; ++s) {
            add(tag("<#CHANGE_SAY_SHERIFF#>").putInt(s));
            // True for seats 0, 4 and 8, which makes three of these a day and 15 in the recording.
            if (s % 4 == 0) add(tag("<#RENG_DJ#>").putInt(s).putInt(101).putInt(s).putInt(day));
            add(tag("<#!#>"));
        }
        add(tag("<#CHANGE_MONEY#>").putInt(1));
        add(tag("<#VOTE#>"));
        WireMessage picks = tag("<#ALL_SELECT_STICK#>");
        picks.putInt(12);
        // Pairs of a seat and its pick, shifted by the day: on day 1 seat 0 picks 1 and seat 11
        // wraps round to 0. With shifts of 1 to 5 no seat picks itself.
        for (int s = 0; s < 12; ++s) picks.putInt(s).putInt((s + day) % 12);
        add(picks);
        WireMessage votes = tag("<#PIAO_XING#>");
        votes.putInt(day).putInt(12);
        for (int s = 0; s < 12; ++s) votes.putInt((s + day) % 12);
        add(votes.putInt(4));
        add(tag("<#VOTE_DIE#>"));
        // Gives seats 7 to 11 over the five days, a different one each day.
        add(tag("<#DIE_BY_SEAT#>").putInt((day + 6) % 12));
        add(tag("<#VOTE_LAST_MESSAGE#>"));
    }
    add(tag("<#GAME_FINISH#>").putInt(1));
    return r;
}

// Built on the first call and kept until the program ends, so both benchmarks read the same stream
// and may hold references to it.
const Recording& recording() {
    static const Recording r = recordGame();
    return r;
}

// Between passes: the frame's pool and the gift queue are emptied as the
// table scene and the frame loop would.
void endOfFrame() {
    // The returned gifts are dropped on purpose; the call is made to empty the queue, which would
    // otherwise grow with each pass.
    PlayerData::takeReceivedGifts();
    engine::AutoreleasePool::getInstance()->clear();
    engine::LogSink::clear();
}

void DecodeAndApply(benchmark::State& state) {
    engine::LogSink::setEcho(false);
    const Recording& game = recording();
    const auto decoder = StandardTableMessages::decoder("bench");
    const SessionInfo session{"u42"};
    MemoryByteSource source(game.bytes);
    for (auto _ : state) {
        source.rewind();
        // A new reader for each pass, so no buffered bytes carry over once the source is rewound.
        WireReader reader(source);
        int decoded = 0;
        // Both conditions are needed: the source may be used up while the reader still holds
        // messages it has not decoded.
        while (!(source.exhausted() && reader.buffered() == 0)) {
            DecodedMessage message;
            // A failed decode only ends the pass here; the count check after the loop turns it
            // into a reported error.
            if (!decoder->decode(reader, session, message)) break;
            if (message.apply) message.apply();
            ++decoded;
        }
        if (decoded != game.messages) state.SkipWithError("the recording did not decode whole");
        benchmark::DoNotOptimize(PlayerData::gameState);
        // Clearing up is kept out of the measured time, yet must happen on each pass so that the
        // next one starts from the same table state.
        state.PauseTiming();
        PlayerData::resetAll();
        endOfFrame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * game.messages);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(game.bytes.size()));
    state.counters["messages"] = game.messages;
}

void PlainRead(benchmark::State& state) {
    const Recording& game = recording();
    MemoryByteSource source(game.bytes);
    uint8_t buffer[16384];
    for (auto _ : state) {
        source.rewind();
        // Touches one byte per block, which keeps the reads from being optimized away while adding
        // almost nothing to their cost. The loop runs only for a positive count, so the index is
        // valid.
        uint64_t sum = 0;
        long got;
        while ((got = source.readSome(buffer, sizeof buffer)) > 0) sum += buffer[got - 1];
        benchmark::DoNotOptimize(sum);
    }
    // Counted in the same messages as above, for a direct comparison.
    state.SetItemsProcessed(state.iterations() * game.messages);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(game.bytes.size()));
}

}  // namespace

BENCHMARK(DecodeAndApply);
BENCHMARK(PlainRead);
BENCHMARK_MAIN();
