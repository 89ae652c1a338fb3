#include "engine/Director.h"
#include "Jvm.h"
#include "engine/Log.h"
#include "aggregator/SFGameNativeInterface.h"

namespace jvmtest {

void JvmTest::SetUp() {
    engine::Director::getInstance()->resetForTests();
    engine::LogSink::clear();
    SFGameNativeInterface::reset();
    takeJavaCalls();
    takeJvmOutput();
}

void JvmTest::TearDown() {
    // Whatever the test did, -Xcheck:jni found nothing to say about it.
    std::string output = takeJvmOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
    engine::Director::getInstance()->resetForTests();
}

}  // namespace jvmtest
