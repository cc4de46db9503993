/*
 * Plays the opening scene through picture_book and moves to the world stage when it ends. A timer
 * set in init opens the book and completes the load, show then hooks up the music and the end of
 * the story, and hide takes it all down again.
 */
#include "game/stages/prologue/stage_prologue.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/stages/story/picture_book.h"

namespace packbound::stages::prologue {
namespace {

constexpr double OPEN_DELAY_MS = 1;

} // namespace

void stage_prologue::init() { engine::set_timeout({this, &stage_prologue::init_internal}, OPEN_DELAY_MS); }

void stage_prologue::init_internal() {
    picture_book::open(logic::story::story_enum::INDEX_SCENE1);
    complete_load();
    show();
}

void stage_prologue::show() {
    // A call that comes before the load is done has no effect; init_internal calls show again
    // after complete_load.
    if (check_loading()) return;
    picture_book::hear(did_add_event_, {this, &stage_prologue::onPlayBgm}, {this, &stage_prologue::onStoryEnd});
    onPlayBgm();
    set_visible(true);
    did_action_ = false;
}

void stage_prologue::hide() {
    set_visible(false);
    // Left before the book opened: the book must not open over the next stage.
    if (loading_state() != COMPLETE_LOAD) {
        engine::clear_timers(this, &stage_prologue::init_internal);
        reset_load();
        return;
    }
    picture_book::stop_hearing(this, did_add_event_);
    reset_load();
    did_action_ = false;
    picture_book::take_down();
}

void stage_prologue::onPlayBgm() { picture_book::play_music(); }

void stage_prologue::onStoryEnd() {
    // The first end of the story finds false and goes on; a repeated one finds true and is ignored
    // until show resets the flag.
    if (!std::exchange(did_action_, true)) next_stage();
}

void stage_prologue::next_stage() {
    picture_book::record_and_close(logic::story::story_enum::INDEX_SCENE1,
                                   {this, [] { stage_manager::getInstance().change_stage(stage_enum::ID_WORLD); }});
}

} // namespace packbound::stages::prologue
