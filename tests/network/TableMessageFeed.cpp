/*
 * Runs server bytes through the standard table decoder in memory and applies each message as soon
 * as it is decoded, so a test can look at the player data right after the call. Lobby requests go
 * to a recording sender that set-up installs and tear-down removes.
 */
#include "TableMessageFeed.h"

#include "engine/Engine.h"
#include "MemoryByteSource.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "StandardTableMessages.h"
#include "UserData.h"
#include "WireReader.h"

void TableMessageFeed::SetUp() {
    EngineTest::SetUp();
    PlayerData::resetAll();
    UserData::userID = "u42";
    _decoder = StandardTableMessages::decoder("test table");
    _lobbyRequests.clear();
    NetContral::lobbySender = [this](const WireMessage& request) {
        _lobbyRequests.push_back(request.bytes());
        return true;
    };
}

void TableMessageFeed::TearDown() {
    // The sender captures this fixture, so it must be gone before the fixture is.
    NetContral::lobbySender = nullptr;
    PlayerData::resetAll();
    UserData::userID.clear();
    EngineTest::TearDown();
}

TableMessageFeed::Result TableMessageFeed::feedBytes(const std::string& bytes, size_t segment) {
    MemoryByteSource source(bytes, segment);
    WireReader reader(source);
    Result result;
    const SessionInfo session{"u42"};
    // The reader may hold bytes the source has already handed out, so the input is finished only
    // when both are empty.
    while (!(source.exhausted() && reader.buffered() == 0)) {
        DecodedMessage message;
        if (!_decoder->decode(reader, session, message)) {
            result.failed = true;
            break;
        }
        // Applied before the move below, which empties the message.
        if (message.apply) message.apply();
        result.messages.push_back(std::move(message));
    }
    return result;
}

PostedTexts::PostedTexts(const std::string& name, std::function<void()> onPost) {
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this, onPost](engine::Ref* object) {
            if (onPost) onPost();
            auto* text = dynamic_cast<engine::String*>(object);
            // A failed assert returns from this callback, so the null text is never read.
            ASSERT_NE(text, nullptr);
            texts.push_back(text->getString());
        },
        name);
}

PostedTexts::~PostedTexts() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
