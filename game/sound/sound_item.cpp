/*
 * Plays one sound file as a set of channels and moves their common volume with a tween. play()
 * either starts a pass or, during the load, leaves a reservation that on_loaded() redeems;
 * on_pass_complete() starts the next pass of an endless sound. All three go through start_pass(),
 * which decides from the kind of pass what a running fade means for it. volumn_ is the shared
 * state: the tween writes it, and new channels start with it.
 */
#include "game/sound/sound_item.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/vexel/stage.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

constexpr double MAX_VOLUMN = 10;
/// The loop count of an item that starts a new pass whenever one ends.
constexpr std::int32_t ENDLESS = 0;

} // namespace

sound_item::sound_item(std::int32_t in_type, const std::string& in_path)
    : type_(in_type), sound_(engine::make<engine::sound>()) {
    // Set before load(), so a result that arrives during the call is not overwritten.
    state_ = STATE_LOADING;
    sound_->load(in_path, {this, &sound_item::on_loaded});
}

void sound_item::on_loaded(bool in_is_ok) {
    state_ = in_is_ok ? STATE_READY : STATE_NOT_LOADED;
    if (!in_is_ok)
        logic::log::log::getInstance().print_trace("sound_item", "cannot load sound " + std::to_string(type_));
    // A track that is late joins its fade where that has got to.
    if (in_is_ok && std::exchange(is_play_reserved_, false)) start_pass(pass_kind::reserved);
}

bool sound_item::play(double in_volumn, std::int32_t in_loop_count) {
    if (state_ == STATE_NOT_LOADED) return false;
    // Repeated calls during the load overwrite these settings but still reserve only one pass.
    volumn_ = tween_target_volumn_ = std::clamp(in_volumn, 0.0, MAX_VOLUMN);
    loop_count_ = in_loop_count;
    if (state_ == STATE_LOADING) {
        is_play_reserved_ = true;
        return true;
    }
    return start_pass(pass_kind::new_play);
}

bool sound_item::start_pass(pass_kind in_kind) {
    const auto& vexel = game_manager::getInstance().vexel;
    if (!sound_ || !vexel || !vexel->is_started()) return false;
    // A new play ends any fade and uses its own volume. A reserved one keeps the fade, and a next
    // pass is refused during one, so a track fading out does not begin again.
    if (in_kind == pass_kind::new_play) {
        engine::kill_tweens_of(this);
        volumn_ = tween_target_volumn_;
    } else if (in_kind == pass_kind::next && engine::is_tweening(this)) {
        return false;
    }
    // A loop count of 0 becomes 1 per channel, and on_pass_complete() chains the passes; a count
    // of 3 is handed to a single channel as 3.
    engine::sound_channel* const channel =
        sound_->play(volumn_, std::max(loop_count_, 1), {this, &sound_item::on_pass_complete});
    if (!channel) return false;
    vec_sound_channel_.emplace_back(channel);
    return true;
}

void sound_item::on_pass_complete() {
    std::erase_if(vec_sound_channel_,
                  [](const engine::sound_channel* in_channel) { return !in_channel->is_playing(); });
    if (loop_count_ == ENDLESS) start_pass(pass_kind::next);
}

void sound_item::stop() {
    // The list is emptied before the channels stop, so a change to it during a stop cannot disturb
    // this loop.
    for (engine::sound_channel* const channel : std::exchange(vec_sound_channel_, {})) channel->stop();
    engine::kill_tweens_of(this);
    // A stopped sound must not start when its file arrives.
    is_play_reserved_ = false;
}

void sound_item::set_volumn(double in_volumn) { volumn(std::clamp(in_volumn, 0.0, MAX_VOLUMN)); }

void sound_item::volumn(double in_volumn) {
    volumn_ = in_volumn;
    for (engine::sound_channel* const channel : vec_sound_channel_) channel->set_gain(volumn_);
}

void sound_item::fade_in(double in_duration, double in_volumn, engine::callback<> in_callback) {
    // The passes take the volume from the tween's first step.
    volumn_ = 0;
    // An older fade would otherwise go on writing the same volume.
    engine::kill_tweens_of(this);
    engine::tween_to(this, in_duration)
        .property(static_cast<double (sound_item::*)() const>(&sound_item::volumn),
                  static_cast<void (sound_item::*)(double)>(&sound_item::volumn), in_volumn)
        .on_complete(std::move(in_callback));
}

void sound_item::clear() {
    engine::kill_tweens_of(this);
    stop();
    type_ = 0;
    // From here on play() returns false, since only the constructor starts a load.
    state_ = STATE_NOT_LOADED;
    is_play_reserved_ = false;
    volumn_ = tween_target_volumn_ = 1;
    loop_count_ = 1;
    if (sound_) sound_.dispose_and_reset();
}

void sound_item::fade_out(double in_duration, engine::callback<> in_callback) {
    engine::kill_tweens_of(this);
    const auto finish = [this, in_callback] {
        // stop() comes first, so a callback that plays this item again is not cut off by it.
        stop();
        in_callback();
    };
    engine::tween_to(this, in_duration)
        .property(static_cast<double (sound_item::*)() const>(&sound_item::volumn),
                  static_cast<void (sound_item::*)(double)>(&sound_item::volumn), 0)
        .on_complete({this, finish});
}

} // namespace packbound
