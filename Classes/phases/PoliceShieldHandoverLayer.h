#pragma once

#include "DeadSkillPromptLayer.h"

// The badge hand-over of state 10, shown to the dead sheriff: tap a seat to pass the badge, or pass it to nobody.
class PoliceShieldHandoverLayer : public DeadSkillPromptLayer {
public:
    static PoliceShieldHandoverLayer* create();
    ~PoliceShieldHandoverLayer() override;

private:
    PoliceShieldHandoverLayer();
    bool showsIn(int state) const override;
};
