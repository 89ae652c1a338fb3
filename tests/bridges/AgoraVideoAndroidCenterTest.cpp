#include <gtest/gtest.h>

#include "AgoraVideoAndroidCenter.h"
#include "engine/Log.h"
#include "voice/VoiceKit.h"

namespace {

using Calls = std::vector<std::string>;

class AgoraVideoAndroidCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        VoiceKit::reset();
        engine::LogSink::clear();
    }
    AgoraVideoAndroidCenter* center = AgoraVideoAndroidCenter::getAgoraVideoCenter();
};

TEST_F(AgoraVideoAndroidCenterTest, JoinReportsTheKitsAnswerAndForgetsTheLastSpeaker) {
    EXPECT_TRUE(center->joinChannel("channel_42", 3));
    EXPECT_EQ(center->rememberedUid(), -1);
    EXPECT_TRUE(engine::LogSink::contains("查看加入房间的返回结果  1"));

    VoiceKit::setJoinAnswer(false);
    EXPECT_FALSE(center->joinChannel("channel_43", 12));
    EXPECT_TRUE(engine::LogSink::contains("查看加入房间的返回结果  0"));
    EXPECT_EQ(VoiceKit::calls(), (Calls{"joinChannel(channel_42,3)", "joinChannel(channel_43,12)"}));
}

TEST_F(AgoraVideoAndroidCenterTest, TheKitHearsOfEachNewSpeakerOnce) {
    center->joinChannel("channel_1", 5);
    center->changeClientRole(false, 2);
    center->changeClientRole(false, 2);  // same speaker: only logged
    center->changeClientRole(true, 5);
    center->changeClientRole(false, 0);  // nobody speaks
    center->changeClientRole(false, 0);
    EXPECT_EQ(VoiceKit::calls(), (Calls{"joinChannel(channel_1,5)", "changeClientRole(false,2)",
                                        "changeClientRole(true,5)", "changeClientRole(false,0)"}));
    EXPECT_EQ(engine::LogSink::count("主播身份没有发生变化"), 2u);
    EXPECT_EQ(engine::LogSink::count("切换主播啦------"), 3u);
}

TEST_F(AgoraVideoAndroidCenterTest, ClosingForgetsTheSpeakerSoARejoinedRoomHearsItAgain) {
    center->joinChannel("channel_1", 1);
    center->changeClientRole(false, 4);
    center->closeChannel();
    EXPECT_EQ(center->rememberedUid(), -1);
    center->changeClientRole(false, 4);
    EXPECT_EQ(VoiceKit::calls(), (Calls{"joinChannel(channel_1,1)", "changeClientRole(false,4)", "closeChannel()",
                                        "changeClientRole(false,4)"}));
}

}  // namespace
