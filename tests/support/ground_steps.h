#pragma once

#include "engine/vexel/display_object.h"
#include "engine/vexel/window/window.h"

#include <functional>
#include <string>
#include <vector>

// Looks along every edge where one of the large pictures under these nodes meets another for a step: a change from
// the rows above the edge to the rows below it that the screen does not also show on either side of it, and where
// the two overlap, rows of the one that do not show what they cover of the other. It names each one found, or answers
// an empty text where the grounds meet themselves and each other. The nodes come in drawing order; screens are at one
// pixel a unit.
std::string ground_steps(const std::function<engine::screenshot()>& in_shoot,
                         const std::vector<engine::display_object*>& in_grounds, const std::string& in_name);
