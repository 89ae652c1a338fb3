/*
 * Defines the static price and store package fields with their starting values. The integers are
 * constant-initialised, so they are already set when constructors of other static objects run.
 */
#include "PayData.h"

int PayData::rechargePID_1 = 600;
int PayData::rechargePID_2 = 1800;
int PayData::rechargePID_3 = 5000;
int PayData::rechargePID_4 = 9800;
int PayData::rechargePID_5 = 23800;
int PayData::rechargePID_6 = 48800;

// Paired by number with the rechargePID fields: package 1 gives 600 + 250 = 850 diamonds, package
// 6 gives 48800 + 27500 = 76300. Change a package in both groups together.
int PayData::presentZSPID_1 = 250;
int PayData::presentZSPID_2 = 800;
int PayData::presentZSPID_3 = 2400;
int PayData::presentZSPID_4 = 4900;
int PayData::presentZSPID_5 = 12500;
int PayData::presentZSPID_6 = 27500;

std::string PayData::productID_1;
std::string PayData::productID_2;
std::string PayData::productID_3;
std::string PayData::productID_4;
std::string PayData::productID_5;
std::string PayData::productID_6;

int PayData::payGift_egg = 10;
int PayData::payGift_slipper = 100;
int PayData::payGift_excrement = 500;
int PayData::payGift_junkbird = 1000;
int PayData::payGift_666 = 1000;
int PayData::payGift_love = 5000;
int PayData::payGift_husky = 10000;
int PayData::payGift_villa = 10000;
int PayData::payGift_wiper = 500;
int PayData::payGift_wiper2 = 800;

int PayData::paySnatchID_wolf = 200;
int PayData::paySnatchID_min = 500;
int PayData::paySnatchID_god = 1000;

int PayData::payArenaTicket1 = 100;
int PayData::payArenaTicket2 = 500;
int PayData::payArenaTicket3 = 1000;

int PayData::payEXP = 5000;
int PayData::payAddTime = 200;
