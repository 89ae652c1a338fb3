#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KZGameUpdateDelegate.h"
#include "TablePhaseLayers.h"

namespace {

std::vector<std::string> g_told;

class Layer : public KZGameUpdateDelegate {
public:
    explicit Layer(const char* name) : _name(name) {}
    void updateGameState(int state) override { g_told.push_back(_name + std::string(":") + std::to_string(state)); }

private:
    const char* _name;
};

// Every state goes to each listed layer once, in the order listed; a layer
// that could not be built (null) and one listed twice change nothing.
TEST(TablePhaseLayersTest, EveryStateReachesEachListedLayerOnceInOrder) {
    g_told.clear();
    Layer closeEyes("closeEyes"), prophet("prophet");
    TablePhaseLayers layers;
    layers.add(&closeEyes);
    layers.add(nullptr);
    layers.add(&prophet);
    layers.add(&closeEyes);
    EXPECT_EQ(layers.size(), 2u);
    layers.tell(2);
    layers.tell(999);
    EXPECT_EQ(g_told, (std::vector<std::string>{"closeEyes:2", "prophet:2", "closeEyes:999", "prophet:999"}));
}

}  // namespace
