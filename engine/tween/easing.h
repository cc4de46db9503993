#pragma once

namespace engine {

enum class easing { linear, quad_out, sine_out, back_out, bounce_out };

// How far along a movement is at `in_progress`, both from 0 to 1. `back_out` overshoots on the way.
double ease(easing in_easing, double in_progress);

} // namespace engine
