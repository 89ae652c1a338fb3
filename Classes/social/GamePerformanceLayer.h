#pragma once

#include <string>

#include "KZLayer.h"

// The game record: games played and the win rate of each role. Marked stale
// by the menu's refresh of the user information, it redraws at its next
// appearance, never while hidden.
class GamePerformanceLayer : public KZLayer {
public:
    static const char* const kLayoutFile;

    static GamePerformanceLayer* create();
    ~GamePerformanceLayer() override;

    // Marks the record stale; draws nothing.
    void updatePerformanceInfo() { _needsRefresh = 1; }
    void refreshPerformanceInfo();

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override {}

    bool isStale() const { return _needsRefresh != 0; }

private:
    GamePerformanceLayer() = default;

    engine::Node* _rootNode = nullptr;
    engine::Node* _scrollView = nullptr;
    int _needsRefresh = 1;
};

// The record's win-rate text of `wins` over `games`.
std::string getPerformanceWinRate(int wins, int games);
