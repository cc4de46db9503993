#pragma once

namespace packbound {

/// The story note to read, and whether arrows lead to the other collected notes.
struct story_note_arg {
    int note_index = 0;
    bool need_show_arrow = false;
};

} // namespace packbound
