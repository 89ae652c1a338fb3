// The seam without a JVM: the text conversions, the checks made before any
// call, the recorder that unit tests put behind it, and the desktop host's
// "no VM" answer.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"
#include "jni/JavaCallRecorder.h"
#include "jni/JavaCalls.h"
#include "jni/Utf16.h"

using jni::JavaValue;

namespace {

// The number of U+FFFD in each row follows from how far a sequence was valid before it broke.
TEST(JniTextTest, Utf8ToUtf16ReplacesEachMalformedSequenceOnce) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // F0 9F 98 is a valid start cut short and gives one U+FFFD. In E0 80 AF the 80 is too low to
    // follow E0, so each of the three bytes is replaced alone. Literals such as "a\x80" "b" are
    // split because the hex escape would otherwise take in the b.
    const Case cases[] = {
        {"ascii", "abc", u"abc"},
        {"Chinese", "狼人杀", u"狼人杀"},
        {"4-byte as a pair", "😀", u"\xd83d\xde00"},
        {"highest code point", "\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
        {"stray continuation", "a\x80" "b", u"a\xfffd" "b"},
        {"lead without its tail, then ascii", "\xe4\xbd" "b", u"\xfffd" "b"},
        {"cut at the end", "a\xf0\x9f\x98", u"a\xfffd"},
        {"overlong", "\xc0\xaf", u"\xfffd\xfffd"},
        {"overlong 3-byte", "\xe0\x80\xaf", u"\xfffd\xfffd\xfffd"},
        {"encoded surrogate", "\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", u"\xfffd\xfffd\xfffd\xfffd"},
        {"0xFF", "\xff", u"\xfffd"},
        {"empty", "", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jni::utf8ToUtf16(c.utf8), c.utf16) << c.name;
        // Repairing must give the same text as going through UTF-16 and back, so the expected
        // UTF-16 serves for both checks.
        EXPECT_EQ(jni::repairUtf8(c.utf8), jni::utf16ToUtf8(c.utf16)) << c.name;
    }
}

TEST(JniTextTest, Utf16ToUtf8JoinsPairsAndReplacesLoneSurrogates) {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    // Of two highs and a low, the first high becomes EF BF BD and the other two units join to
    // U+10000, F0 90 80 80. The row with a zero passes its length, since a literal alone would end
    // at the zero.
    const Case cases[] = {
        {"pair", u"\xd83d\xde00", "😀"},
        {"lone high", u"a\xd800" "b", "a\xef\xbf\xbd" "b"},
        {"lone low", u"\xdc00", "\xef\xbf\xbd"},
        {"high at the end", u"x\xdbff", "x\xef\xbf\xbd"},
        {"two highs then a low", u"\xd800\xd800\xdc00", "\xef\xbf\xbd\xf0\x90\x80\x80"},
        {"zero unit", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(jni::utf16ToUtf8(c.utf16), c.utf8) << c.name;
}

TEST(JniSignatureTest, OnlyTheSupportedTypesParse) {
    auto full = jni::JavaSignature::parse("(ZIJLjava/lang/String;)Ljava/lang/String;");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->parameters, (std::vector<jni::JavaType>{jni::JavaType::Boolean, jni::JavaType::Int,
                                                            jni::JavaType::Long, jni::JavaType::String}));
    EXPECT_EQ(full->result, jni::JavaType::String);
    // These cover a missing result, void as a parameter, an unclosed list, text after the result,
    // unsupported types, text before the list and a class name without its semicolon.
    for (const char* bad : {"", "()", "(V)V", "(I", "()VV", "(D)V", "([I)V", "(Ljava/lang/Object;)V", "I()V",
                            "(Ljava/lang/String)V"}) {
        EXPECT_FALSE(jni::JavaSignature::parse(bad)) << bad;
    }
}

class JniSeamTest : public ::testing::Test {
protected:
    // The tests search and count log lines, so lines from an earlier test must be gone.
    void SetUp() override { engine::LogSink::clear(); }
};

// No recorder is installed here, so the calls meet the default caller.
TEST_F(JniSeamTest, WithoutAVmNothingIsCalled) {
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogin", "()V"));
    // No value, rather than false, tells a call that was not made from one that Java answered with
    // false.
    EXPECT_EQ(jni::callStaticBoolean("AgoraVideoKit", "joinChannel", "(Ljava/lang/String;I)Z",
                                     {JavaValue("channel_1"), JavaValue(2)}),
              std::nullopt);
    EXPECT_TRUE(engine::LogSink::contains("JNI: no Java VM, MiHelper.miLogin ()V not called"));
}

TEST_F(JniSeamTest, TheRecorderSeesEachCallWithItsSignatureAndArguments) {
    jni::JavaCallRecorder recorder;
    EXPECT_TRUE(jni::callStaticVoid("MiHelper", "miLogin", "()V"));
    // Nothing was scripted, so the recorder answers with the type's default. It is false and not
    // empty, because the call did go through.
    EXPECT_EQ(jni::callStaticBoolean("AgoraVideoKit", "joinChannel", "(Ljava/lang/String;I)Z",
                                     {JavaValue("channel_1"), JavaValue(2)}),
              false);
    // Calls from a second thread reach the same recorder. The join makes sure the call is recorded
    // before the list is read.
    std::thread other([] {
        jni::callStaticVoid("KZAlipayKit", "pay", "(ZJLjava/lang/String;)V",
                            {JavaValue(true), JavaValue(int64_t{1} << 40), JavaValue(nullptr)});
    });
    other.join();
    // The long 1 << 40 is written as 1099511627776 with an L to set it apart from an int, and the
    // null string shows as an empty one.
    EXPECT_EQ(recorder.callTexts(), (std::vector<std::string>{
                                        "MiHelper.miLogin ()V",
                                        "AgoraVideoKit.joinChannel (Ljava/lang/String;I)Z \"channel_1\", 2",
                                        "KZAlipayKit.pay (ZJLjava/lang/String;)V true, 1099511627776L, \"\"",
                                    }));
}

TEST_F(JniSeamTest, TheRecorderAnswersAsScriptedAndPlaysMissingMethods) {
    jni::JavaCallRecorder recorder;
    recorder.setReturn("AgoraVideoKit", "joinChannel", JavaValue(true));
    recorder.setReturn("Probe", "name", JavaValue("狼"));
    recorder.setMissing("MiHelper", "miLogout");
    EXPECT_EQ(jni::callStaticBoolean("AgoraVideoKit", "joinChannel", "(Ljava/lang/String;I)Z",
                                     {JavaValue("c"), JavaValue(1)}),
              true);
    EXPECT_EQ(jni::callStaticString("Probe", "name", "()Ljava/lang/String;"), "狼");
    // Not scripted, so the answer is the default 0 rather than no value.
    EXPECT_EQ(jni::callStaticInt("Probe", "count", "()I"), 0);
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogout", "()V"));
    // A missing method is listed here and not among the calls, which is why four attempts leave
    // three calls below.
    EXPECT_EQ(recorder.missed(), std::vector<std::string>{"MiHelper.miLogout ()V"});
    EXPECT_EQ(recorder.calls().size(), 3u);
}

TEST_F(JniSeamTest, ACallThatDoesNotFitItsSignatureNeverReachesTheSeam) {
    jni::JavaCallRecorder recorder;
    // The five misfits in order: an argument left out, a long where an int is declared, a void
    // call on a boolean result, an int call on a void result, and a type the parser does not
    // support.
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogin", "(I)V"));
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogin", "(I)V", {JavaValue(int64_t{1})}));
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogin", "()Z"));
    EXPECT_EQ(jni::callStaticInt("MiHelper", "miLogin", "()V"), std::nullopt);
    EXPECT_FALSE(jni::callStaticVoid("MiHelper", "miLogin", "(F)V"));
    EXPECT_TRUE(recorder.calls().empty());
    // One line for each of the five attempts shows that they were stopped by this check and not by
    // something later.
    EXPECT_EQ(engine::LogSink::count("not called: the signature does not fit the call"), 5u);
}

TEST_F(JniSeamTest, TheRecorderPutsBackWhatItReplaced) {
    jni::JavaCaller* original = jni::javaCaller();
    {
        jni::JavaCallRecorder outer;
        {
            // The recorders nest: each remembers the caller it found and restores it when
            // destroyed, so they have to end in the reverse order of their creation.
            jni::JavaCallRecorder inner;
            EXPECT_EQ(jni::javaCaller(), &inner);
        }
        EXPECT_EQ(jni::javaCaller(), &outer);
    }
    EXPECT_EQ(jni::javaCaller(), original);
    // A bare class name is put under the app's package, while one that already has a slash is
    // taken as complete.
    EXPECT_EQ(jni::qualifiedClassName("MiHelper"), std::string(jni::kJavaPackage) + "/MiHelper");
    EXPECT_EQ(jni::qualifiedClassName("java/lang/String"), "java/lang/String");
}

}  // namespace
