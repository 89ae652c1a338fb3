#pragma once

#include <string>

namespace engine {
class Node;
}

// One diamond package as the price table holds it at the moment it is read.
struct DiamondPackage {
    int unitPrice = 0;  // charged through the channel's payment
    int diamonds = 0;   // credited, bonus not counted
    int bonus = 0;      // credited on top
    std::string productId;
};

// The six diamond packages, numbered 1 to 6, that every recharge screen sells.
class DiamondPackages {
public:
    static constexpr int kCount = 6;

    static bool isPackage(int index) { return index >= 1 && index <= kCount; }
    // The package of that number; an empty package for any other index.
    static DiamondPackage package(int index);

    // A package button's diamond icon and amount, centred as one group on
    // `centreX` of the button with `gap` between them (their content widths).
    static void centreIconAndAmount(engine::Node* icon, engine::Node* amount, float centreX, float gap);
};
