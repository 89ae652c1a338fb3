#include "DiamondPackages.h"

#include "PayData.h"
#include "engine/Node.h"

namespace {
struct Row {
    int unitPrice;
    const int* diamonds;
    const int* bonus;
    const std::string* productId;
};

// The diamonds, bonuses and product ids are settings of the price table, read
// each time; the unit prices are the channel's.
const Row kRows[DiamondPackages::kCount] = {
    {600, &PayData::rechargePID_1, &PayData::presentZSPID_1, &PayData::productID_1},
    {1800, &PayData::rechargePID_2, &PayData::presentZSPID_2, &PayData::productID_2},
    {5000, &PayData::rechargePID_3, &PayData::presentZSPID_3, &PayData::productID_3},
    {9800, &PayData::rechargePID_4, &PayData::presentZSPID_4, &PayData::productID_4},
    {23800, &PayData::rechargePID_5, &PayData::presentZSPID_5, &PayData::productID_5},
    {48800, &PayData::rechargePID_6, &PayData::presentZSPID_6, &PayData::productID_6},
};
}  // namespace

DiamondPackage DiamondPackages::package(int index) {
    if (!isPackage(index)) return {};
    const Row& row = kRows[index - 1];
    return DiamondPackage{row.unitPrice, *row.diamonds, *row.bonus, *row.productId};
}

void DiamondPackages::centreIconAndAmount(engine::Node* icon, engine::Node* amount, float centreX, float gap) {
    if (!icon || !amount) return;
    const float iconWidth = icon->getContentSize().width;
    const float textWidth = amount->getContentSize().width;
    const float total = iconWidth + textWidth + gap;
    icon->setPositionX(centreX - total / 2 + iconWidth);
    amount->setPositionX(centreX + total / 2 - textWidth);
}
