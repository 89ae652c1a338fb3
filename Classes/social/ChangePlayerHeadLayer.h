#pragma once

#include "KZLayer.h"
#include "engine/Vector.h"

// The head chooser of the profile: ten built-in head pictures, one framed
// when chosen; "btn_use" makes it the player's head, tells the lobby server
// and the views at once. It always opens without a choice.
class ChangePlayerHeadLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr int kHeadCount = 10;

    static ChangePlayerHeadLayer* create();

    // Frames head 1 to 10; -1 clears the frame. Choosing the chosen head
    // changes nothing.
    void selectHead(int head);
    int getSelectedHead() const { return _selectedHead; }

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override { selectHead(-1); }

private:
    ChangePlayerHeadLayer() = default;
    void useOnClicked();
    void showFrame(int head, bool shown);

    engine::Node* _rootNode = nullptr;
    engine::Node* _box = nullptr;
    engine::Vector<engine::Node*> _heads;  // "n_head_1" to "n_head_10"
    int _selectedHead = -1;
};
