/*
 * Turns the progress of a timed action into a radius and two angles, and the angles into a scale
 * on the target node. startWithTarget() puts the current values back to their start, and update()
 * computes them afresh from t, so no error builds up between frames. The radius can be read but
 * has no effect on the scale.
 */
#include "OrbitCamera.h"

#include <cmath>

#include "Node.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) { return degrees * kPi / 180.0; }
// Snaps values within rounding of 0, 1 or -1, so that a quarter turn ends exactly edge-on.
float snapped(double value) {
    // In doubles the cosine of 90 degrees comes out near 6e-17; here it becomes exactly 0.
    for (double whole : {0.0, 1.0, -1.0}) {
        if (std::fabs(value - whole) < 1e-6) return static_cast<float>(whole);
    }
    return static_cast<float>(value);
}
}  // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* action = new OrbitCamera();
    action->initWithDuration(duration);
    action->_startRadius = radius;
    action->_deltaRadius = deltaRadius;
    action->_startZ = angleZ;
    action->_deltaZ = deltaAngleZ;
    action->_startX = angleX;
    action->_deltaX = deltaAngleX;
    action->_radius = radius;
    action->_angleZ = angleZ;
    action->_angleX = angleX;
    action->autorelease();
    return action;
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _radius = _startRadius;
    _angleZ = _startZ;
    _angleX = _startX;
}

void OrbitCamera::projectedScale(float angleZ, float angleX, float& scaleX, float& scaleY) {
    // The node's axis along the azimuth is foreshortened by cos(Z); the axis
    // across it keeps its length.
    double f = std::cos(radians(angleZ));
    // Squared cosine and sine of X share the shrinking between the axes: with Z 60, X 0 gives
    // (0.5, 1), X 90 gives (1, 0.5) and X 45 gives 0.75 on both.
    double cx = std::cos(radians(angleX));
    double sx = std::sin(radians(angleX));
    double x = cx * cx * f + sx * sx;
    double y = sx * sx * f + cx * cx;
    scaleX = snapped(x);
    scaleY = snapped(y);
}

void OrbitCamera::update(float t) {
    _radius = _startRadius + _deltaRadius * t;
    _angleZ = _startZ + _deltaZ * t;
    _angleX = _startX + _deltaX * t;
    if (!_target) return;
    float scaleX = 1, scaleY = 1;
    projectedScale(_angleZ, _angleX, scaleX, scaleY);
    _target->setScale(scaleX, scaleY);
}

}  // namespace engine
