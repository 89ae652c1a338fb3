#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameStates.h"
#include "NotificationNames.h"
#include "TableMessageDecoder.h"

// The messages of a standard-rules table server (12 and 6 seats), one handler
// per tag. Each handler reads the tag's fields in the servers' order on the
// receive thread and leaves in the decoded message one apply step for the
// main thread that stores the values, then raises the flags, then posts the
// notifications.
//
// Bad values from the server are read, so the stream stays in step, and then
// ignored with a log line: a seat outside the table (scalar seats accept -1,
// "nobody"), a count above its bound (the connection closes), entries beyond
// the 12 seats.
class StandardTableMessages {
public:
    // Every tag of the standard tables. Other rule sets start from a copy.
    static TableMessageDecoder vocabulary(const std::string& name);
    // The shared, read-only decoder of a standard table connection.
    static std::shared_ptr<const MessageDecoder> decoder(const std::string& name);

    using GameState = GameStates::GameState;

    static constexpr const char* kProphetCheckNotification = NotificationNames::kPerphetCheckUpResultInfo;
    static constexpr const char* kNotEnoughDiamondsNotification = NotificationNames::kPlayerZuanShiBuZu;

    // One seat's player record of "<#U_HEAD_LV_NAME#>" and of the rejoin
    // snapshot, in wire order.
    struct PlayerRecord {
        std::string name;
        std::string head;
        int level = 0;
        int played = 0;
        int won = 0;
    };
    // Count, then the records (all read; those beyond the table are dropped).
    static std::vector<PlayerRecord> readPlayerRecords(WireReader& in);
    // Record i into seat i (main thread).
    static void storePlayerRecords(const std::vector<PlayerRecord>& records);
    // Count, then that many ints (all read; a negative count reads none).
    static std::vector<int> readIntList(WireReader& in);
    // Seat alive flags of the snapshot (0 dead, else alive) into allPlayerDie (main thread).
    static void storeAliveFlags(const std::vector<int>& flags);

    // A scalar seat field takes -1 or a seat of the table; anything else is
    // logged and leaves the field as it was.
    static bool storeSeat(int& field, int seat, const char* what);
    static bool isSeatOrNobody(int seat);
    // The own seat must be a seat of the table: outside it, the identity and
    // wolf list that come with it belong to nobody and are not stored.
    static bool isOwnSeat(int seat, const char* what);

    // The flags of a rejoin snapshot, raised after all its values are stored
    // (main thread).
    static void raiseSnapshotFlags(bool actionFinished);
    // A prophet's check: the seat's identity code, then its flags (main thread).
    static void storeProphetCheck(int seat, int identity);
    // Tells the prophet's layer the identity number of a check (main thread).
    static void postProphetCheck(int identityNumber);

    // A handler for a tag without fields that only sets the game state.
    template <int State>
    static void stateOnly(WireReader&, const SessionInfo&, DecodedMessage& out) {
        out.apply = [] { setGameState(State); };
    }
    static void setGameState(int state);
};
