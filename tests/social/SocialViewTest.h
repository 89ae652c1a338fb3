#pragma once

#include <string>
#include <vector>

#include "NetContralOfChat.h"
#include "WidgetLookup.h"
#include "engine/Engine.h"
#include "support/LobbyScript.h"

namespace socialtest {

// A running scene and a logged-in lobby connection to a scripted server (and
// the chat connection pointed at a scripted chat server): the social views
// are built from the shipped layouts, fed by the real decoders and pressed
// through real touches.
class SocialViewTest : public testsupport::LobbyServerTest {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        _savedChatIp = NetContralOfChat::chatIp;
        _savedChatPort = NetContralOfChat::chatPort;
        NetContralOfChat::chatIp = "127.0.0.1";
        NetContralOfChat::chatPort = chat.port();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1);
        engine::AudioEngine::getInstance()->clearHistory();
    }
    void TearDown() override {
        NetContralOfChat::closeConnect();
        NetContralOfChat::chatIp = _savedChatIp;
        NetContralOfChat::chatPort = _savedChatPort;
        LobbyServerTest::TearDown();
    }

    // The view's panel, hidden, in the running scene, as the menu keeps it.
    template <class View>
    View* addHidden(View* view, int z = 3) {
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        view->setVisible(false);
        scene->addChild(view, z);
        return view;
    }

    // Sends one message and runs frames until `done` holds.
    bool sendAndWait(const testsupport::WireFields& message, const std::function<bool()>& done) {
        lobby.send(0, message);
        return runUntil(done);
    }

    // A request that the main thread sends in answer to a message: frames run
    // until its bytes arrived, then they must be exactly `fields`.
    ::testing::AssertionResult expectFromMainThread(const testsupport::WireFields& fields) {
        const size_t size = testsupport::ServerWire::encode(fields).size();
        runUntil([&] { return lobby.unread(0).size() >= size; });
        return lobby.expect(0, fields);
    }

    static std::vector<std::string> effects() { return engine::AudioEngine::getInstance()->effectHistory(); }

    testsupport::ScriptedServer chat;
    engine::Scene* scene = nullptr;

private:
    std::string _savedChatIp;
    unsigned short _savedChatPort = 0;
};

// A fixture whose test fails when the view looked up a name that its shipped
// layout lacks, at any time between SetUp and TearDown.
template <class Base>
class NamesChecked : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        WidgetLookup::clearMisses();
    }
    void TearDown() override {
        EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{}) << "names the shipped layouts lack";
        Base::TearDown();
    }
};

}  // namespace socialtest
