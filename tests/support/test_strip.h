#pragma once

#include <string>

#include "game/stages/game/bg/scrolling_strip.h"

namespace packbound::stages {

/// A bare strip that may be given any picture, as each ground gives its own.
class test_strip : public scrolling_strip {
public:
    using scrolling_strip::scrolling_strip;
    using scrolling_strip::set_picture;
};

} // namespace packbound::stages
