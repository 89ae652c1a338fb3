#pragma once

#include "DeadSkillPromptLayer.h"

// The hunter's shot of state 17, shown to the dead hunter: tap a seat to shoot, or give up.
class DayHunterSkillLayer : public DeadSkillPromptLayer {
public:
    static DayHunterSkillLayer* create();
    ~DayHunterSkillLayer() override;

private:
    DayHunterSkillLayer();
    bool showsIn(int state) const override;
};
