#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KZLayer.h"
#include "KZNode.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> g_calls;

template <class Base>
class Recorder : public Base {
public:
    void viewWillAppear() override { g_calls.push_back("willAppear"); }
    void viewDidAppear() override { g_calls.push_back(std::string("didAppear:") + (this->isVisible() ? "shown" : "hidden")); }
    void viewWillDisappear() override {
        g_calls.push_back(std::string("willDisappear:") + (this->isVisible() ? "shown" : "hidden"));
    }
    // viewDidDisappear is left to the base: it must still be callable.
};

template <class T>
class ViewBaseTest : public testsupport::EngineTest {};

using ViewTypes = ::testing::Types<KZLayer, KZNode>;
TYPED_TEST_SUITE(ViewBaseTest, ViewTypes);

TYPED_TEST(ViewBaseTest, HooksRunAroundARealChangeOnlyInOrder) {
    Recorder<TypeParam> view;
    g_calls.clear();
    view.setVisible(true);  // already visible: nothing runs
    EXPECT_TRUE(g_calls.empty());

    view.setVisible(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"willDisappear:shown"}));
    EXPECT_FALSE(view.isVisible());

    g_calls.clear();
    view.setVisible(false);  // already hidden
    EXPECT_TRUE(g_calls.empty());

    view.setVisible(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"willAppear", "didAppear:shown"}));
}

TEST(KZLayerExist, FlagIsSetWhileTheLayerLives) {
    KZLayer layer;
    EXPECT_TRUE(layer.isLayerExist());
}

}  // namespace
