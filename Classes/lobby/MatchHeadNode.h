#pragma once

#include "engine/Node.h"

class KZImageView;

// One seat's head in the ready check: the picture, its background and the
// ready sign (hidden until the seat is ready).
class MatchHeadNode : public engine::Node {
public:
    static MatchHeadNode* create();
    bool init() override;

    KZImageView* headImage() const { return _i_headImage; }
    engine::Node* readySign() const { return _s_headReadyBJ; }

protected:
    MatchHeadNode() = default;

private:
    KZImageView* _i_headImage = nullptr;
    engine::Node* _s_headBJ = nullptr;
    engine::Node* _s_headReadyBJ = nullptr;
};
