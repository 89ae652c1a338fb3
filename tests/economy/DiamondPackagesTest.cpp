/*
 * Checks that a one-based package index gives the right price, diamonds, bonus and product id from
 * the shared price table, and that an index outside the range gives an empty package.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DiamondPackages.h"
#include "PayData.h"

namespace {

TEST(DiamondPackages, TheSixPackagesReadThePriceTableWhenAsked) {
    const std::vector<int> unitPrices = {600, 1800, 5000, 9800, 23800, 48800};
    for (int i = 1; i <= DiamondPackages::kCount; ++i) {
        ASSERT_TRUE(DiamondPackages::isPackage(i));
        EXPECT_EQ(DiamondPackages::package(i).unitPrice, unitPrices[i - 1]) << i;
    }
    const DiamondPackage first = DiamondPackages::package(1);
    EXPECT_EQ(first.diamonds, PayData::rechargePID_1);
    EXPECT_EQ(first.bonus, PayData::presentZSPID_1);

    // The table is static and shared with other tests, so both values are put back. Changing them
    // between two lookups shows that a package is read afresh at the call.
    const int saved = PayData::rechargePID_6;
    const std::string savedId = PayData::productID_6;
    PayData::rechargePID_6 = 12345;
    PayData::productID_6 = "pid.6";
    EXPECT_EQ(DiamondPackages::package(6).diamonds, 12345);
    EXPECT_EQ(DiamondPackages::package(6).productId, "pid.6");
    PayData::rechargePID_6 = saved;
    PayData::productID_6 = savedId;

    // The two neighbours of the range 1 to 6, and a negative index.
    for (int index : {0, 7, -1}) {
        EXPECT_FALSE(DiamondPackages::isPackage(index)) << index;
        const DiamondPackage none = DiamondPackages::package(index);
        EXPECT_EQ(none.unitPrice, 0) << index;
        EXPECT_EQ(none.diamonds, 0) << index;
        EXPECT_TRUE(none.productId.empty()) << index;
    }
}

}  // namespace
