#pragma once

#include <string>

#include "game/stages/game/bg/scrolling_strip.h"

namespace packbound::stages {

/// A bare strip that may be given any picture, as each ground gives its own.
class test_strip : public scrolling_strip {
public:
    explicit test_strip(bool in_rounds_steps = false) : rounds_steps_(in_rounds_steps) {}
    using scrolling_strip::set_picture;

private:
    bool rounds_steps() const override { return rounds_steps_; }

    const bool rounds_steps_;
};

} // namespace packbound::stages
