#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DecodedMessage.h"
#include "MessageDecoder.h"
#include "engine/Ref.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

// Feeds server bytes to a table decoder without a socket, through the same
// reader a connection uses, and applies each decoded message as the main
// thread would. Records the lobby requests that the messages make.
class TableMessageFeed : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Result {
        std::vector<DecodedMessage> messages;  // decoded whole and applied
        bool failed = false;                   // a message could not be read whole
    };
    Result feedBytes(const std::string& bytes, size_t segment = 0);
    Result feed(const testsupport::WireFields& message) { return feedBytes(testsupport::ServerWire::encode(message)); }

    std::shared_ptr<const MessageDecoder> _decoder;
    std::vector<std::string> _lobbyRequests;
};

// One row of a tag table: the state a message meets, the message, and what
// it must leave behind.
struct TagCase {
    const char* name;
    std::function<void()> before;
    testsupport::WireFields message;
    std::function<void()> check;
};

// A target for notification observers.
struct Observer : engine::Ref {};

// Records the texts posted under one notification name for as long as it
// lives; a post without a text fails the test. `onPost` runs first, to look
// at the state a post meets.
class PostedTexts : public engine::Ref {
public:
    explicit PostedTexts(const std::string& name, std::function<void()> onPost = {});
    ~PostedTexts() override;

    std::vector<std::string> texts;
};
