#include "game/stages/story/stage_story.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/story/story_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
namespace {

using logic::story::story_manager;

constexpr double OPEN_DELAY_MS = 1;
constexpr double CURTAIN_SEC = 0.3;

} // namespace

void stage_picture_book::init() { engine::set_timeout({this, &stage_picture_book::init_internal}, OPEN_DELAY_MS); }

void stage_picture_book::init_internal() {
    popup_manager::getInstance().show(popup_enums::POPUP_STORY, {scene_index()});
    complete_load();
    show();
}

void stage_picture_book::show() {
    if (check_loading()) return;
    if (!std::exchange(did_add_event_, true)) {
        game_manager& hub = game_manager::getInstance();
        hub.add_event_listener(game_enum::EVENT_PLAY_BGM, this, &stage_picture_book::onPlayBgm);
        hub.add_event_listener(game_enum::EVENT_STORY_END, this, &stage_picture_book::onStoryEnd);
    }
    onPlayBgm();
    on_loaded_show();
    set_visible(true);
    did_action_ = false;
}

void stage_picture_book::hide() {
    set_visible(false);
    // Left before the book opened: the book must not open over the next stage, which opens it anew.
    if (loading_state() != COMPLETE_LOAD) {
        engine::clear_timers(this, &stage_picture_book::init_internal);
        reset_load();
        return;
    }
    game_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    reset_load();
    did_action_ = false;
    on_clear();
    popup_manager::getInstance().remove_item(popup_enums::POPUP_STORY);
}

void stage_picture_book::onPlayBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_STORY, sound_enum::BGM_VOLUMN_STORY);
}

void stage_picture_book::onStoryEnd() {
    if (!std::exchange(did_action_, true)) next_stage();
}

void stage_picture_book::next_stage() {
    logic::story::story_data_manager::getInstance().push_data(scene_index(), true, true);
    loading_manager::getInstance().show_curtain(true, {this, &stage_picture_book::enter_next}, CURTAIN_SEC);
}

namespace story {

void stage_story::on_loaded_show() { loading_manager::getInstance().hide_curtain(true); }

void stage_story::on_clear() { story_manager::getInstance().reserved_show_index = -1; }

int stage_story::scene_index() const { return story_manager::getInstance().reserved_show_index; }

void stage_story::enter_next() {
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_LEVEL_SELECT);
    const logic::story::story_data* const scene = story_manager::getInstance().get_data(scene_index());
    stage_manager& stages = stage_manager::getInstance();
    // The two endings lead to the hub; every other scene to the run that it interrupted.
    if (scene && scene->index() != logic::story::story_enum::INDEX_SCENE12 &&
        scene->index() != logic::story::story_enum::INDEX_SCENE13) {
        stages.change_stage(stage_enum::ID_FIELD);
        return;
    }
    // A run that waited for an ending is not played: from the hub another mode may free the battle pictures that it
    // holds.
    if (auto* const field = dynamic_cast<stage_ingame_abstract*>(stages.get_stage(stage_enum::ID_FIELD)))
        leave_battle(*field);
    stages.change_stage(stage_enum::ID_WORLD);
}

} // namespace story

} // namespace packbound::stages
