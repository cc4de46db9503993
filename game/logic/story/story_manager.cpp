/*
 * Builds the fixed list of scenes from a table and finds the next one to show. The constructor
 * numbers the rows in order, and find_due_scene walks the list, asking story_data_manager what was
 * seen and stage_data_manager what was cleared. It changes neither, so a scene stays due until it
 * is recorded as seen.
 */
#include "game/logic/story/story_manager.h"

#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/util.h"

namespace packbound::logic::story {

namespace {

using stage_data::stage_data_enum::LEVEL_NORMAL;
using stage_data::stage_data_enum::LEVEL_VERY_HARD;

// Both show fields are -1 for a scene without a stage; one of them alone is enough for
// find_due_scene to pass the scene over.
struct scene_row {
    int img_count;
    int show_lv;
    int show_stage_lv;
};

/// From the first scene on.
constexpr scene_row SCENES[] = {{8, -1, -1},
                                {5, -1, -1},
                                {8, LEVEL_NORMAL, 10},
                                {4, LEVEL_NORMAL, 20},
                                {6, LEVEL_NORMAL, 30},
                                {4, LEVEL_NORMAL, 40},
                                {5, LEVEL_NORMAL, 50},
                                {4, LEVEL_NORMAL, 60},
                                {5, LEVEL_NORMAL, 70},
                                {3, LEVEL_NORMAL, 80},
                                {3, LEVEL_NORMAL, 90},
                                {6, LEVEL_NORMAL, 100},
                                {12, LEVEL_VERY_HARD, 100}};

} // namespace

std::string story_data::str_number() const { return game_util::make_num_str(index_, 2); }

story_manager::story_manager() {
    int index = story_enum::INDEX_SCENE1;
    // A row's place decides its index, which names the picture folder and is what the seen record
    // stores. A row inserted in the middle would shift every scene after it, so new rows belong at
    // the end.
    for (const scene_row& row : SCENES) {
        // The fifth row, for example, becomes scene 5 with 6 pictures in "full_img/story/scene5/",
        // due once stage 30 is cleared at LEVEL_NORMAL.
        scenes_.emplace_back(index, "full_img/story/scene" + std::to_string(index) + "/", row.img_count, row.show_lv,
                             row.show_stage_lv);
        ++index;
    }
}

// Searches by index and not by position, because the scenes count from 1 and the vector from 0.
const story_data* story_manager::get_data(int in_index) const { return lists::find_index(scenes_, in_index); }

const story_data* find_due_scene() {
    for (const story_data& scene : story_manager::getInstance().item_vec()) {
        // A scene without a place in the campaign is shown from elsewhere.
        if (scene.show_lv() == -1 || scene.show_stage_lv() == -1) continue;
        // With stages 10 and 20 cleared at LEVEL_NORMAL and only scene 3 seen, scene 4 is
        // returned. In a test build is_exist is true for each scene, so none is ever due.
        if (!story_data_manager::getInstance().is_exist(scene.index()) &&
            stage_data::stage_data_manager::getInstance().is_clear(scene.show_lv(), scene.show_stage_lv()))
            return &scene;
    }
    return nullptr;
}

} // namespace packbound::logic::story
