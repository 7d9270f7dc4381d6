#pragma once
// Moving boxes against solid boxes, axis by axis: how characters stand on platforms and stop
// at walls.
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

// start is the box where the step began (after code moved it), moved where the step's motion
// took it. When moved overlaps solid, it is put back against solid along one axis: the axis the
// motion entered through, or, for a box that already overlapped at the start (placed there by
// code), the axis of least overlap. Returns the outward normal of the face it was put against,
// or zero when nothing was touched.
glm::vec3 PushBoxOut(const Bounds& start, Bounds& moved, const Bounds& solid);

}  // namespace engine
