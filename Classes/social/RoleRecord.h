#pragma once

#include <string>

namespace engine {
class Node;
}

// The record per role that the profile's win-rate page and the game record
// show: for each of the six roles of the standard rules, "txt_count_<role>"
// with its games and "txt_winRate_<role>" with the rate of its wins, found
// under the view's scroll view.
namespace RoleRecord {

struct Row {
    const char* role;  // "prophet", "witch", "hunter", "guard", "worf", "min"
    const int* games;
    const int* wins;
};

// The six rows, in the order they are written.
const Row* rows();
constexpr int kRowCount = 6;

std::string countTextName(const Row& row);
std::string rateTextName(const Row& row);

// Writes every row from UserData under `scrollView`.
void draw(engine::Node* scrollView);

}  // namespace RoleRecord
