#pragma once

#include <string>

// Share of games won as every card and record shows it: "50%", "12.5%",
// "33.33%"; "0%" without games.
//
// How many decimals to show is decided on whole numbers (the first two
// decimals, truncated): in single precision 9 of 125 came out as 7.1999998
// and read "7.20%", and 53 of 100, divided before the multiplication, as
// 52.999996 and read "53.00%". Only the printing uses the rate itself.
namespace WinRate {

std::string text(int wins, int games);

}  // namespace WinRate
