#pragma once

#include <string>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/story/story_enum.h"

namespace packbound::logic::story {

/// One picture-book scene of the story.
struct story_data {
    int index = 0;
    /// The folder of the pictures, which are named "1.jpg" and onward.
    std::string full_img_path;
    int img_count = 0;
    /// The difficulty and stage whose clear makes the scene due; -1 for a scene that is not tied to a stage.
    int show_lv = -1;
    int show_stage_lv = -1;

    /// "01" to "13".
    std::string str_number() const;
    /// The two endings lead to the hub; every other scene to the run that it interrupted.
    bool returns_to_field() const { return index != story_enum::INDEX_SCENE12 && index != story_enum::INDEX_SCENE13; }
};

/// The scenes of the story, and which of them the story stage is to show.
class story_manager : public engine::singleton<story_manager> {
public:
    story_manager();

    /// -1 when none is reserved.
    int reserved_show_index = -1;

    const std::vector<story_data>& item_vec() const { return scenes_; }
    const story_data* get_data(int in_index) const;
    /// The first unseen scene whose stage is cleared, or null.
    const story_data* find_due_scene() const;

private:
    std::vector<story_data> scenes_;
};

} // namespace packbound::logic::story
