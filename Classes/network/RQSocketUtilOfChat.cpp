/*
 * Keeps one chat connection in a holder that lives as long as the process. Outgoing text is
 * written through it as a single string field. An incoming string is decoded into a closure, which
 * later runs on the main thread and appends a record to UserData. One mutex guards the holder and
 * stays locked during a whole connect attempt, so status queries and sends made meanwhile wait for
 * its outcome.
 */
#include "RQSocketUtilOfChat.h"

#include <memory>
#include <mutex>

#include "KZGameMsgModel.h"
#include "MessageDecoder.h"
#include "UserData.h"
#include "WireMessage.h"
#include "engine/Log.h"

namespace {

// Each message is one string: the JSON text of a chat record.
class ChatDecoder : public MessageDecoder {
public:
    bool decode(WireReader& in, const SessionInfo&, DecodedMessage& out) const override {
        std::string text = in.readString();
        // An incomplete string leaves no closure behind, so a partial text never becomes a record.
        if (!in.ok()) return false;
        engine::log("接收消息了 : %s", text.c_str());
        // The text is moved into the closure because this local is gone by the time the closure
        // runs; the log line has to come before the move.
        out.apply = [text = std::move(text)] { RQSocketUtilOfChat::addReceivedMessage(text); };
        return true;
    }
};

// Cuts a valid UTF-8 text after `limit` characters; true when it cut.
bool cutToCharacters(std::string& text, size_t limit) {
    // Counts the bytes that start a character. With limit 2, the bytes 61 C3 A9 62 count 61 and
    // C3, skip A9, and cut at index 3, which keeps both characters whole.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters == limit) {
            text.resize(i);
            return true;
        }
        ++characters;
    }
    return false;
}

struct Chat {
    std::mutex mutex;  // one connect at a time; guards `current`
    std::shared_ptr<Connection> current;
};

// Lives as long as the process, like the other socket clients.
Chat& chat() {
    static Chat* const instance = new Chat();
    return *instance;
}

// Returns a shared copy, so the connection outlives the lock even if connectServer replaces it
// meanwhile.
std::shared_ptr<Connection> currentConnection() {
    Chat& c = chat();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.current;
}

}  // namespace

bool RQSocketUtilOfChat::connectServer(const std::string& host, uint16_t port) {
    Chat& c = chat();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.current && c.current->isOpen()) return true;
    if (c.current) {
        // The old receive thread has queued all it ever will before the new
        // one starts; what it queued runs before the old connection is freed.
        c.current->join();
        Connection::mainThreadPoster()([old = std::move(c.current)]() mutable { old.reset(); });
    }
    Connection::Setup setup;
    setup.name = "RQSocketUtilOfChat";
    setup.decoder = decoder();
    setup.owner = &c;
    setup.endLog = "线程关闭啦";
    c.current = std::make_shared<Connection>(std::move(setup));
    return c.current->connectNow(host, port, SessionInfo{}) && c.current->isOpen();
}

std::shared_ptr<const MessageDecoder> RQSocketUtilOfChat::decoder() {
    static const std::shared_ptr<const MessageDecoder> instance = std::make_shared<const ChatDecoder>();
    return instance;
}

bool RQSocketUtilOfChat::isConnected() {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection && connection->isOpen();
}

Connection::State RQSocketUtilOfChat::state() {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection ? connection->state() : Connection::State::Closed;
}

void RQSocketUtilOfChat::closeConnect() {
    engine::log("-----closeConnect()-----");
    const std::shared_ptr<Connection> connection = currentConnection();
    // Closed outside the mutex, and left in the holder until the next connectServer retires it.
    if (connection) connection->close();
}

bool RQSocketUtilOfChat::sendString(const std::string& text) {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection && connection->send(WireMessage().putString(text).bytes());
}

void RQSocketUtilOfChat::addReceivedMessage(const std::string& json) {
    engine::log("接收msgJson : %s", json.c_str());
    KZGameMsgModel* record = KZGameMsgModel::create();
    if (!record || !record->setMsgWithJosnString(json)) return;
    if (cutToCharacters(record->u_name, kMaxNameCharacters)) {
        engine::log("聊天昵称过长，只保留前 %zu 个字", kMaxNameCharacters);
    }
    if (cutToCharacters(record->u_message, kMaxMessageCharacters)) {
        engine::log("聊天消息过长，只保留前 %zu 个字", kMaxMessageCharacters);
    }
    while (UserData::gameMsgVector.size() >= kMaxKeptMessages) UserData::gameMsgVector.erase(0);
    // The loop above leaves at most 49 records, so this push brings the list to 50 at most.
    UserData::gameMsgVector.pushBack(record);
    ++UserData::gameMsgTag;
    engine::log("接收的消息是 [ %s : %s]", record->u_name.c_str(), record->u_message.c_str());
}
