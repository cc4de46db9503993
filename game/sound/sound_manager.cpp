/*
 * Stands between the game and the two sound lists: play requests must pass the volume, stage and
 * player-setting checks before they reach a list, while stopping, loading and removing go straight
 * through. init() makes the lists, and the other methods use them without a null check, so it has
 * to run first.
 */
#include "game/sound/sound_manager.h"

#include "engine/vexel/stage.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/sound/sound_list.h"

namespace packbound {
namespace {

const logic::game::save_data& player_settings() { return logic::game::save_data::getInstance(); }

bool can_sound(double in_volumn) {
    const auto& vexel = game_manager::getInstance().vexel;
    // A volume of 0 is refused rather than played silently.
    return in_volumn > 0 && vexel && vexel->is_started();
}

} // namespace

void sound_manager::init() {
    bgm_list_ = engine::make<sound_bgm_list>();
    effect_list_ = engine::make<sound_effect_list>();
}

void sound_manager::on_dispose() {
    bgm_list_->dispose();
    effect_list_->dispose();
}

bool sound_manager::load() {
    bgm_list_->load_default();
    effect_list_->load_default();
    // The loads have only been started; a file that fails shows up later, when its item refuses to
    // play.
    return true;
}

bool sound_manager::play_bgm(int in_type, double in_volumn, bool in_is_fade_current_bgm) {
    // The checks come first because the list's play() would already fade out the current track.
    // The setting is read per request, so switching it off does not by itself stop music here.
    return can_sound(in_volumn) && player_settings().use_bgm() &&
           bgm_list_->play(in_type, in_volumn, in_is_fade_current_bgm);
}

bool sound_manager::stop_bgm(bool in_use_fade, double in_duration) { return bgm_list_->stop(in_use_fade, in_duration); }

bool sound_manager::play_effect(int in_type, double in_volumn, int in_loop_count) {
    return can_sound(in_volumn) && player_settings().use_effect() &&
           effect_list_->play(in_type, in_volumn, in_loop_count);
}

bool sound_manager::stop_effect(int in_type, bool in_need_fade) { return effect_list_->stop(in_type, in_need_fade); }

bool sound_manager::load_bgm(int in_type, const std::string& in_path) { return bgm_list_->load_item(in_type, in_path); }
bool sound_manager::load_effect(int in_type, const std::string& in_path) {
    return effect_list_->load_item(in_type, in_path);
}
bool sound_manager::remove_bgm(int in_type) { return bgm_list_->remove_item(in_type); }
bool sound_manager::remove_effect(int in_type) { return effect_list_->remove_item(in_type); }

} // namespace packbound
