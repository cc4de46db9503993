#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/story/story_enum.h"

namespace packbound::logic::story {

/// One picture-book scene of the story. Fixed once made.
class story_data {
public:
    story_data(int in_index, std::string in_full_img_path, int in_img_count, int in_show_lv, int in_show_stage_lv)
        : index_(in_index), full_img_path_(std::move(in_full_img_path)), img_count_(in_img_count), show_lv_(in_show_lv),
          show_stage_lv_(in_show_stage_lv) {}

    int index() const { return index_; }
    /// The folder of the pictures, which are named "1.jpg" and onward.
    const std::string& full_img_path() const { return full_img_path_; }
    int img_count() const { return img_count_; }
    /// The difficulty and stage whose clear makes the scene due; -1 for a scene that is not tied to a stage.
    int show_lv() const { return show_lv_; }
    int show_stage_lv() const { return show_stage_lv_; }

    /// "01" to "13".
    std::string str_number() const;

private:
    int index_;
    std::string full_img_path_;
    int img_count_;
    int show_lv_;
    int show_stage_lv_;
};

/// The scenes of the story, and which of them the story stage is to show.
class story_manager : public engine::singleton<story_manager> {
public:
    story_manager();

    const story_data* get_data(int in_index) const;
    const std::vector<story_data>& item_vec() const { return scenes_; }
    /// -1 when none is reserved.
    int reserved_show_index = -1;

private:
    std::vector<story_data> scenes_;
};

/// The first scene of the table, in order, that is unseen and whose stage is cleared; null when none is due.
const story_data* find_due_scene();

} // namespace packbound::logic::story
