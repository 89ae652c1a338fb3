// A 6-seat table told of seats it does not have (6..11, which the decoders
// keep for the 12-seat tables): nothing it shows names such a seat, whatever
// layer the state brings up.
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "PlayerData.h"
#include "TableSceneTest.h"
#include "VariantTableScene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

using testsupport::WireFields;

namespace {

// The seat numbers (1-based) a visible node shows: a seat-number picture, a
// text's "N号" ("seat N"), a seat's number text.
void seatNumbersShown(const engine::Node* node, std::vector<int>& out) {
    if (!node->isVisible()) return;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        const std::string& file = sprite->getTextureName();
        const size_t at = file.rfind("mgs_number_");
        if (at != std::string::npos) out.push_back(std::atoi(file.c_str() + at + 11));
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(node)) {
        const std::string& value = text->getString();
        if ((node->getName() == "txt_number" || node->getName() == "txt_deadNumber") && !value.empty()) {
            out.push_back(std::atoi(value.c_str()));
        }
        for (size_t at = value.find("号"); at != std::string::npos; at = value.find("号", at + 1)) {
            size_t digits = at;
            while (digits > 0 && value[digits - 1] >= '0' && value[digits - 1] <= '9') --digits;
            if (digits < at) out.push_back(std::atoi(value.substr(digits, at - digits).c_str()));
        }
    }
    for (const engine::Node* child : node->getChildren()) seatNumbersShown(child, out);
}

struct Case {
    const char* what;
    TableKind kind;
    int identity;
    std::vector<WireFields> told;  // before the state
    int state;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class SixSeatTableSeatsTest : public TableSceneTest, public testing::WithParamInterface<Case> {};

// Seat 8 (the ninth) is nobody at these tables; the own seat is 3.
const Case kCases[] = {
    {"KnightDuelsSeatBeyond", TableKind::Bear6, PlayerData::IDENTITY_VILLAGER, {{"<#FIGHT#>", 2, 8, 0}}, 19},
    {"BeyondDuelsKnight", TableKind::Bear6, PlayerData::IDENTITY_VILLAGER, {{"<#FIGHT#>", 8, 2, 1}}, 19},
    {"BearWolfBeyondDestroysHimself", TableKind::Bear6, PlayerData::IDENTITY_VILLAGER, {{"<#BOOM_NOW#>", 8}}, 16},
    {"StandardWolfBeyondDestroysHimself", TableKind::Standard6, PlayerData::IDENTITY_VILLAGER,
     {{"<#BOOM_NOW#>", 8}}, 16},
    {"WitchToldOfVictimBeyond", TableKind::Standard6, PlayerData::IDENTITY_WITCH, {{"<#WARLOCK_ALL#>", 1, 1, 8}}, 3},
    {"BearWitchToldOfVictimBeyond", TableKind::Bear6, PlayerData::IDENTITY_WITCH, {{"<#WARLOCK_ALL#>", 1, 1, 8}}, 3},
};

INSTANTIATE_TEST_SUITE_P(SixSeats, SixSeatTableSeatsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST_P(SixSeatTableSeatsTest, ShowsNoSeatBeyondItsOwn) {
    const Case& c = GetParam();
    useTable(c.kind);
    connect();
    serverSays({{"<#GAME_BEGIN#>", 31}, selfIdentityMessage(kSelf, c.identity)});
    ASSERT_NE(startVariant(), nullptr);
    serverSays(c.told);
    serverSays({"<#READ_ALL_MESSAGE_2#>", c.state, 0});
    play(3.0);  // the state's layer and what it shows seconds later
    ASSERT_EQ(variant->gameState(), c.state);
    std::vector<int> shown;
    seatNumbersShown(variant, shown);
    for (int number : shown) EXPECT_LE(number, 6) << "seat " << number << " shown";
}

}  // namespace
