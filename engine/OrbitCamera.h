#pragma once

#include "Actions.h"

namespace engine {

// Moves an imaginary camera around its target on a sphere over time: the
// radius, the polar angle Z (0 = the camera looks straight at the node) and the
// azimuth X each go from a start value by a change. Card flips use it.
//
// Headless: nothing is drawn, so the camera's view of the flat node is kept in
// the node's scale. Seen from polar angle Z, the node shrinks to cos(Z) along
// the azimuth's direction (X 0 is the node's x axis); a node seen face-on has
// scale 1, edge-on 0, and from behind a negative scale (mirrored). The current
// camera position can be read from the action.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getRadius() const { return _radius; }
    float getAngleZ() const { return _angleZ; }
    float getAngleX() const { return _angleX; }

    // Scale of a flat node seen from polar angle Z and azimuth X (degrees).
    static void projectedScale(float angleZ, float angleX, float& scaleX, float& scaleY);

private:
    float _startRadius = 1, _deltaRadius = 0;
    float _startZ = 0, _deltaZ = 0;
    float _startX = 0, _deltaX = 0;
    float _radius = 1, _angleZ = 0, _angleX = 0;
};

}  // namespace engine
