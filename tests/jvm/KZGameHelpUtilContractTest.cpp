// The back key through the KZGameHelpUtil stand-in in a real JVM.
#include <gtest/gtest.h>

#include <algorithm>

#include "Jvm.h"
#include "engine/Log.h"
#include "aggregator/SFGameNativeInterface.h"

namespace {

class KZGameHelpUtilContractTest : public jvmtest::JvmTest {};

size_t exits() {
    auto calls = SFGameNativeInterface::calls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), "exit()"));
}

TEST_F(KZGameHelpUtilContractTest, TwoBackPressesAskTheSdkTwiceFromTheMainThread) {
    jvmtest::callJavaVoid("KZGameHelpUtil", "pressBack", "()V");
    jvmtest::callJavaVoid("KZGameHelpUtil", "pressBack", "()V");
    EXPECT_EQ(engine::LogSink::count("KZ_ANDROID_ EXIT KEY_BACK"), 2u);
    // The log line is written at once but the exit waits in the main-thread queue: two presses
    // give 2 lines and 0 exits until one frame runs both.
    EXPECT_EQ(exits(), 0u);
    jvmtest::runMainQueue();
    EXPECT_EQ(exits(), 2u);
}

}  // namespace
