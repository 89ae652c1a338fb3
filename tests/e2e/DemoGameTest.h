#pragma once

#include <string>

#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

// A desktop-host demo game in a test: the application's frame interval, a
// logged-in user, a fresh table state, and the table server's address put
// back afterwards.
class DemoGameTest : public testsupport::EngineTest {
public:
    static constexpr const char* kUser = "e2e-player";

protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The frame interval the application sets on launch.
        engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
        _ip = NetContral::gameIp;
        _port = NetContral::gamePort;
        UserData::resetAll();
        UserData::userID = kUser;
        PlayerData::resetAll();
    }
    void TearDown() override {
        RQSocketUtilMain::closeConnect();
        NetContral::gameIp = _ip;
        NetContral::gamePort = _port;
        PlayerData::resetAll();
        UserData::resetAll();
        EngineTest::TearDown();
    }

private:
    std::string _ip;
    unsigned short _port = 0;
};
