#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/story_note/story_note_enum.h"

namespace packbound::logic::story_note {

/// One collectable entry about the game's world. Fixed once made.
class story_note_data {
public:
    story_note_data(int in_index, std::string in_name) : index_(in_index), name_(std::move(in_name)) {}

    int index() const { return index_; }
    /// In the player's language.
    const std::string& name() const { return name_; }
    /// The number shown for the note: "01" for index 0.
    std::string str_number() const;

private:
    int index_;
    std::string name_;
};

/// The table of story notes.
class story_note_manager : public engine::singleton<story_note_manager> {
public:
    story_note_manager();

    const story_note_data* get_data(int in_index) const;
    /// Empty for an unknown note.
    std::string get_name(int in_index) const;
    const std::vector<story_note_data>& item_vec() const { return notes_; }
    int item_length() const { return static_cast<int>(notes_.size()); }
    bool show_detail_popup(int in_index, bool in_need_show_arrow) const;

private:
    std::vector<story_note_data> notes_;
};

} // namespace packbound::logic::story_note
