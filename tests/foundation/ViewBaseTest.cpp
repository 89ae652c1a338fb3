#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KZLayer.h"
#include "KZNode.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> g_calls;

// Records each hook with the visibility it sees, which shows whether it ran
// before or after the engine's setter.
template <class Base>
class Recorder : public Base {
public:
    void viewWillAppear() override { record("willAppear"); }
    void viewDidAppear() override { record("didAppear"); }
    void viewWillDisappear() override { record("willDisappear"); }
    void viewDidDisappear() override { record("didDisappear"); }

private:
    void record(const char* hook) { g_calls.push_back(std::string(hook) + (this->isVisible() ? ":shown" : ":hidden")); }
};

// Overrides only the appear hooks: the disappear hooks stay the base's empty calls.
template <class Base>
class AppearOnly : public Base {
public:
    void viewWillAppear() override { g_calls.push_back("willAppear"); }
    void viewDidAppear() override { g_calls.push_back("didAppear"); }
};

template <class T>
class ViewBaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        g_calls.clear();
    }
};

using ViewTypes = ::testing::Types<KZLayer, KZNode>;
TYPED_TEST_SUITE(ViewBaseTest, ViewTypes);

TYPED_TEST(ViewBaseTest, HooksRunAroundARealChangeOnlyInOrder) {
    Recorder<TypeParam> view;
    view.setVisible(true);  // already visible: nothing runs
    EXPECT_TRUE(g_calls.empty());

    view.setVisible(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"willDisappear:shown", "didDisappear:hidden"}));
    EXPECT_FALSE(view.isVisible());

    g_calls.clear();
    view.setVisible(false);  // already hidden
    EXPECT_TRUE(g_calls.empty());

    view.setVisible(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"willAppear:hidden", "didAppear:shown"}));
    EXPECT_TRUE(view.isVisible());
}

TYPED_TEST(ViewBaseTest, ASubclassWithSomeHooksStillShowsAndHides) {
    AppearOnly<TypeParam> view;
    view.setVisible(false);
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(g_calls.empty());

    view.setVisible(true);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"willAppear", "didAppear"}));
}

TEST(KZLayerExist, FlagIsSetWhileTheLayerLives) {
    KZLayer layer;
    EXPECT_TRUE(layer.isLayerExist());
}

}  // namespace
