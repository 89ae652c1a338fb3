// AgoraVideoAndroidCenter against the AgoraVideoKit stand-in in a real JVM:
// the four calls with their exact signatures and arguments, and a kit that
// throws leaving nothing behind.
#include <gtest/gtest.h>

#include <functional>

#include "AgoraVideoAndroidCenter.h"
#include "Jvm.h"
#include "engine/Log.h"

namespace {

class AgoraVideoKitContractTest : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        jvmtest::callJavaVoid("AgoraVideoKit", "setJoinAnswer", "(Z)V", JNI_TRUE);
        center->closeChannel();
        jvmtest::takeJavaCalls();
    }
    AgoraVideoAndroidCenter* center = AgoraVideoAndroidCenter::getAgoraVideoCenter();
};

TEST_F(AgoraVideoKitContractTest, TheFourCallsReachTheKitWithTheirArguments) {
    EXPECT_TRUE(center->joinChannel("channel_31", 12));
    center->changeClientRole(true, 12);
    center->changeClientRole(true, 12);  // skipped
    center->changeClientRole(false, 0);
    center->muteCloseVideoStream(true);
    center->closeChannel();
    jvmtest::callJavaVoid("AgoraVideoKit", "setJoinAnswer", "(Z)V", JNI_FALSE);
    EXPECT_FALSE(center->joinChannel("房间_7", 1));
    EXPECT_EQ(jvmtest::takeJavaCalls(),
              "AgoraVideoKit.joinChannel channel_31 12\n"
              "AgoraVideoKit.changeClientRole true 12\n"
              "AgoraVideoKit.changeClientRole false 0\n"
              "AgoraVideoKit.muteCloseVideoStream true\n"
              "AgoraVideoKit.closeChannel\n"
              "AgoraVideoKit.joinChannel 房间_7 1");
}

TEST_F(AgoraVideoKitContractTest, AKitThatThrowsGivesFalseOrNoCallAndTheNextCallWorks) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"join", [this] { EXPECT_FALSE(center->joinChannel("channel_1", 2)); }},
        {"role", [this] { center->changeClientRole(true, 9); }},
        {"mute", [this] { center->muteCloseVideoStream(false); }},
        {"close", [this] { center->closeChannel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogSink::clear();
        jvmtest::callJavaVoid("AgoraVideoKit", "failNextCall", "()V");
        c.call();
        EXPECT_TRUE(engine::LogSink::contains("java.lang.IllegalStateException: voice SDK not ready"));
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
        EXPECT_EQ(jvmtest::takeJavaCalls(), "");
        EXPECT_TRUE(center->joinChannel("channel_2", 3));
        EXPECT_EQ(jvmtest::takeJavaCalls(), "AgoraVideoKit.joinChannel channel_2 3");
    }
}

}  // namespace
