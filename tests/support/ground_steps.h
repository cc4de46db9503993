#pragma once

#include "engine/vexel/display_object.h"
#include "engine/vexel/window/window.h"

#include <string>

// Looks along every edge of the large pictures under a node for a step: a change from the rows above the edge to
// the rows below it that the screen does not also show on either side of it. It names each one found, or answers
// an empty text where the ground meets itself and its neighbours. Screens at one pixel a unit.
std::string ground_steps(const engine::screenshot& in_shot, const engine::display_object* in_ground,
                         const std::string& in_name);
