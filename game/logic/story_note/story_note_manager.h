#pragma once

#include <string>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/story_note/story_note_enum.h"

namespace packbound::logic::story_note {

/// One collectable entry about the game's world.
struct story_note_data {
    int index = 0;
    std::string name;

    /// The number shown for the note: "01" for index 0.
    std::string str_number() const;
};

/// The table of story notes.
class story_note_manager : public engine::singleton<story_note_manager> {
public:
    story_note_manager();

    const std::vector<story_note_data>& item_vec() const { return notes_; }
    int item_length() const { return static_cast<int>(notes_.size()); }
    const story_note_data* get_data(int in_index) const;
    /// Empty for an unknown note.
    std::string get_name(int in_index) const;
    bool show_detail_popup(int in_index, bool in_need_show_arrow) const;

private:
    std::vector<story_note_data> notes_;
};

} // namespace packbound::logic::story_note
