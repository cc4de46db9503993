#include "game/stages/story/stage_story.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/story/story_manager.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/stages/story/picture_book.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::stages::story {
namespace {

using logic::story::story_manager;

constexpr double OPEN_DELAY_MS = 1;

} // namespace

void stage_story::init() { engine::set_timeout({this, &stage_story::init_internal}, OPEN_DELAY_MS); }

void stage_story::init_internal() {
    picture_book::open(story_manager::getInstance().reserved_show_index);
    complete_load();
    show();
}

void stage_story::show() {
    if (check_loading()) return;
    picture_book::hear(did_add_event_, {this, &stage_story::onPlayBgm}, {this, &stage_story::onStoryEnd});
    onPlayBgm();
    loading_manager::getInstance().hide_curtain(true);
    set_visible(true);
    did_action_ = false;
}

void stage_story::hide() {
    set_visible(false);
    // Left before the book opened: the book must not open over the next stage, which opens it anew.
    if (loading_state() != COMPLETE_LOAD) {
        engine::clear_timers(this, &stage_story::init_internal);
        reset_load();
        return;
    }
    picture_book::stop_hearing(this, did_add_event_);
    reset_load();
    did_action_ = false;
    story_manager::getInstance().reserved_show_index = -1;
    picture_book::take_down();
}

void stage_story::onPlayBgm() { picture_book::play_music(); }

void stage_story::onStoryEnd() {
    if (!std::exchange(did_action_, true)) next_stage();
}

void stage_story::next_stage() {
    picture_book::record_and_close(
        story_manager::getInstance().reserved_show_index,
        {this, [] {
             tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_LEVEL_SELECT);
             story_manager& story = story_manager::getInstance();
             const logic::story::story_data* const scene = story.get_data(story.reserved_show_index);
             stage_manager& stages = stage_manager::getInstance();
             // The two endings lead to the hub; every other scene to the run that it interrupted.
             if (scene && scene->index() != logic::story::story_enum::INDEX_SCENE12 &&
                 scene->index() != logic::story::story_enum::INDEX_SCENE13) {
                 stages.change_stage(stage_enum::ID_FIELD);
                 return;
             }
             // A run that waited for an ending is not played: from the hub another mode may free the battle pictures
             // that it holds.
             if (auto* const field = dynamic_cast<stage_ingame_abstract*>(stages.get_stage(stage_enum::ID_FIELD)))
                 leave_battle(*field);
             stages.change_stage(stage_enum::ID_WORLD);
         }});
}

} // namespace packbound::stages::story
