// The voice room bridge with the seam's recorder standing in for the phone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "AgoraVideoAndroidCenter.h"
#include "FailingAllocation.h"
#include "engine/Log.h"
#include "jni/JavaCallRecorder.h"

namespace {

using Calls = std::vector<std::string>;

// The center is one object shared by the tests of a process, so its speaker id outlives each test.
// The recorder is new for each test and takes the seam's calls while it lives.
class AgoraVideoAndroidCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::clear();
        // Whatever an earlier test left: a close makes the state as after a join.
        center->closeChannel();
        // Drops the close made just above, so that a test sees only its own calls.
        phone.clear();
    }
    AgoraVideoAndroidCenter* center = AgoraVideoAndroidCenter::getAgoraVideoCenter();
    jni::JavaCallRecorder phone;
};

// A plain TEST, because the fixture would create the center before the body ran.
TEST(AgoraVideoAndroidCenterCreationTest, StartsWithSpeakerZeroAndIsNullWithAnAssertionWhenItCannotBeAllocated) {
    // This style runs the test binary anew for each EXPECT_EXIT instead of only forking, so an
    // already created center is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each in a fresh process, where the center does not exist yet.
    EXPECT_EXIT(std::_Exit(AgoraVideoAndroidCenter::getAgoraVideoCenter()->speakerUid() == 0 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    // failNext directly precedes the first request for the center, so that its allocation is the
    // one to fail. Exit code 0 needs both the null pointer and the logged assertion.
    EXPECT_EXIT(
        {
            FailingAllocation::failNext();
            const bool isNull = AgoraVideoAndroidCenter::getAgoraVideoCenter() == nullptr;
            std::_Exit(isNull && engine::LogSink::contains("assert:") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AgoraVideoAndroidCenterTest, JoinCallsTheKitWithNameAndIdAndReturnsItsAnswer) {
    struct Case {
        const char* what;
        bool missing;
        bool answer;
        bool joined;
    };
    // In the last row the kit is scripted to answer true, yet the missing method wins and the join
    // counts as failed.
    const Case cases[] = {
        {"the kit joins", false, true, true},
        {"the kit refuses", false, false, false},
        {"no such method", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stands in front of the fixture's recorder until the end of this round, so each case
        // starts without earlier scripts.
        jni::JavaCallRecorder kit;
        // Sets the speaker to 4, so that the -1 expected below can only come from the join. The
        // clear then removes this call from the record.
        center->changeClientRole(false, 4);
        kit.clear();
        kit.setReturn("AgoraVideoKit", "joinChannel", jni::JavaValue(c.answer));
        if (c.missing) kit.setMissing("AgoraVideoKit", "joinChannel");
        engine::LogSink::clear();
        EXPECT_EQ(center->joinChannel("channel_42", 3), c.joined);
        // Expected in all three cases: a refused or missing join resets the speaker as well.
        EXPECT_EQ(center->speakerUid(), -1);
        EXPECT_TRUE(engine::LogSink::contains(std::string("查看加入房间的返回结果  ") + (c.joined ? "1" : "0")));
        // A call to a missing method does not appear among the recorded calls.
        EXPECT_EQ(kit.callTexts(), c.missing ? Calls{}
                                             : Calls{"AgoraVideoKit.joinChannel (Ljava/lang/String;I)Z \"channel_42\", 3"});
    }
}

TEST_F(AgoraVideoAndroidCenterTest, OnlyANewSpeakerIdReachesTheKitWhateverTheFlag) {
    // (flag, id) in order, and whether each reaches the kit.
    struct Step {
        bool broadcaster;
        int id;
        bool reaches;
    };
    // The join leaves -1 as the last id, so 0 counts as new. The ids 0, 0, 0, 5, 5, 2 then change
    // three times, giving three calls and three skips.
    const Step steps[] = {
        {false, 0, true},   // the first after a join, even nobody
        {false, 0, false},  // the same id
        {true, 0, false},   // the same id with the other flag
        {true, 5, true},
        {false, 5, false},
        {false, 2, true},
    };
    center->joinChannel("channel_1", 5);
    phone.clear();
    Calls expected;
    size_t skipped = 0;
    for (const Step& step : steps) {
        center->changeClientRole(step.broadcaster, step.id);
        EXPECT_EQ(center->speakerUid(), step.id) << "stored before the call";
        if (step.reaches) {
            expected.push_back(std::string("AgoraVideoKit.changeClientRole (ZI)V ") +
                               (step.broadcaster ? "true" : "false") + ", " + std::to_string(step.id));
        } else {
            ++skipped;
        }
    }
    EXPECT_EQ(phone.callTexts(), expected);
    // The two log texts together must account for all six steps, three each.
    EXPECT_EQ(engine::LogSink::count("主播身份没有发生变化"), skipped);
    EXPECT_EQ(engine::LogSink::count("切换主播啦------"), std::size(steps) - skipped);
}

TEST_F(AgoraVideoAndroidCenterTest, AfterACloseTheSameSpeakerReachesTheKitAgainEvenWhenTheCloseWasNotHeard) {
    for (bool closeMissing : {false, true}) {
        SCOPED_TRACE(closeMissing ? "closeChannel missing" : "closeChannel found");
        jni::JavaCallRecorder kit;
        if (closeMissing) kit.setMissing("AgoraVideoKit", "closeChannel");
        center->joinChannel("channel_1", 1);
        center->changeClientRole(false, 4);
        center->closeChannel();
        EXPECT_EQ(center->speakerUid(), -1);
        // Id 4 was the last one sent before the close; without the reset to -1 it would be skipped
        // as unchanged.
        center->changeClientRole(false, 4);
        Calls expected = {"AgoraVideoKit.joinChannel (Ljava/lang/String;I)Z \"channel_1\", 1",
                          "AgoraVideoKit.changeClientRole (ZI)V false, 4"};
        // The two rounds differ in this entry alone: a missing close is not recorded, but the
        // speaker is reset and sent again all the same.
        if (!closeMissing) expected.push_back("AgoraVideoKit.closeChannel ()V");
        expected.push_back("AgoraVideoKit.changeClientRole (ZI)V false, 4");
        EXPECT_EQ(kit.callTexts(), expected);
    }
}

TEST_F(AgoraVideoAndroidCenterTest, MutingTheVideoStreamPassesTheFlag) {
    center->muteCloseVideoStream(true);
    center->muteCloseVideoStream(false);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(phone.callTexts(), (Calls{"AgoraVideoKit.muteCloseVideoStream (Z)V true",
                                        "AgoraVideoKit.muteCloseVideoStream (Z)V false"}));
    // The log shows the flag as 1 or 0, while the recorded call spells it true or false.
    EXPECT_TRUE(engine::LogSink::contains("是否关闭视频流-----1"));
    EXPECT_TRUE(engine::LogSink::contains("是否关闭视频流-----0"));
}

}  // namespace
