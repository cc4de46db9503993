#pragma once

namespace packbound {

/// The scene that the picture book shows.
struct story_arg {
    int story_index = -1;
};

} // namespace packbound
