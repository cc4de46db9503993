/*
 * Gathers the steps around the story popup as free functions that keep no state: the caller owns
 * the hearing flag and passes it in by reference. Leaving takes two calls, one to stop hearing and
 * one to remove the popup, since neither does the other's work.
 */
#include "game/stages/story/picture_book.h"

#include "game/loading/loading_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

#include <utility>

namespace packbound::stages::picture_book {
namespace {

constexpr double CURTAIN_SEC = 0.3;

} // namespace

void hear(bool& io_is_hearing, engine::callback<> in_on_music, engine::callback<> in_on_end) {
    // Reads and raises the flag in one step, so a second call before stop_hearing adds no
    // listeners and drops its callbacks.
    if (std::exchange(io_is_hearing, true)) return;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_PLAY_BGM, std::move(in_on_music));
    hub.add_event_listener(game_enum::EVENT_STORY_END, std::move(in_on_end));
}

void stop_hearing(const engine::object* in_stage, bool& io_is_hearing) {
    game_manager::getInstance().remove_event_listeners(in_stage);
    io_is_hearing = false;
}

void open(int in_scene) { popup_manager::getInstance().show(popup_enums::POPUP_STORY, {in_scene}); }

void play_music() { sound_manager::getInstance().play_bgm(sound_enum::BGM_STORY, sound_enum::BGM_VOLUMN_STORY); }

void record_and_close(int in_scene, engine::callback<> in_then) {
    // The record is made before the curtain starts, so it does not depend on in_then being run.
    logic::story::story_data_manager::getInstance().push_data(in_scene, true, true);
    loading_manager::getInstance().show_curtain(true, std::move(in_then), CURTAIN_SEC);
}

void take_down() { popup_manager::getInstance().remove_item(popup_enums::POPUP_STORY); }

} // namespace packbound::stages::picture_book
