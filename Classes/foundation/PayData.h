#pragma once

#include <string>

// Prices in diamonds of everything that costs diamonds, and the six diamond
// packages of the store. Static fields only. The prices are set at load and
// nothing in the system changes them; the product ids are filled from the
// account data after login.
class PayData {
public:
    // Diamonds bought with store package 1 to 6.
    static int rechargePID_1;
    static int rechargePID_2;
    static int rechargePID_3;
    static int rechargePID_4;
    static int rechargePID_5;
    static int rechargePID_6;
    // Bonus diamonds of package 1 to 6.
    static int presentZSPID_1;
    static int presentZSPID_2;
    static int presentZSPID_3;
    static int presentZSPID_4;
    static int presentZSPID_5;
    static int presentZSPID_6;
    // Payment product id of package 1 to 6; empty until the account data arrives.
    static std::string productID_1;
    static std::string productID_2;
    static std::string productID_3;
    static std::string productID_4;
    static std::string productID_5;
    static std::string productID_6;

    static int payGift_egg;
    static int payGift_slipper;
    static int payGift_excrement;
    static int payGift_junkbird;
    static int payGift_666;
    static int payGift_love;
    static int payGift_husky;
    static int payGift_villa;
    static int payGift_wiper;
    static int payGift_wiper2;

    static int paySnatchID_wolf;
    static int paySnatchID_min;
    static int paySnatchID_god;

    static int payArenaTicket1;
    static int payArenaTicket2;
    static int payArenaTicket3;

    static int payEXP;      // one experience orb
    static int payAddTime;  // extra speaking time at the table
};
