#include "game/sound/sound_item.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/logic/game/game_manager.h"

namespace packbound {
namespace {

constexpr double MAX_VOLUMN = 10;

} // namespace

void sound_item::init() {
    sound_ = engine::make<engine::sound>();
    sound_->load(path_, {this, &sound_item::on_loaded});
}

void sound_item::on_loaded(bool in_is_ok) {
    state_ = in_is_ok ? STATE_READY : STATE_NOT_LOADED;
    // A track that is late joins its fade where that has got to.
    if (std::exchange(is_play_reserved_, false) && in_is_ok) start_pass();
}

bool sound_item::play(double in_volumn, int in_loop_count) {
    if (state_ == STATE_NOT_LOADED) return false;
    engine::kill_tweens_of(this);
    volumn_ = std::clamp(in_volumn, 0.0, MAX_VOLUMN);
    loop_count_ = in_loop_count;
    is_play_reserved_ = state_ == STATE_LOADING;
    return is_play_reserved_ || start_pass();
}

bool sound_item::start_pass() {
    if (!sound_ || !game_manager::getInstance().is_vexel_started()) return false;
    std::erase_if(channels_, [](const engine::sound_channel* in_channel) { return !in_channel->is_playing(); });
    engine::sound_channel* const channel =
        sound_->play(volumn_, loop_count_ == ENDLESS ? engine::sound::ENDLESS : loop_count_);
    if (channel) channels_.emplace_back(channel);
    return channel != nullptr;
}

void sound_item::stop() {
    engine::kill_tweens_of(this);
    is_play_reserved_ = false;
    for (engine::sound_channel* const channel : std::exchange(channels_, {})) channel->stop();
}

void sound_item::set_volumn(double in_volumn) {
    volumn_ = std::clamp(in_volumn, 0.0, MAX_VOLUMN);
    for (engine::sound_channel* const channel : channels_) channel->set_gain(volumn_);
}

void sound_item::fade_in(double in_duration, double in_volumn, engine::callback<> in_callback) {
    engine::kill_tweens_of(this);
    set_volumn(0);
    engine::tween_to(this, in_duration)
        .property(&sound_item::volumn, &sound_item::set_volumn, in_volumn)
        .on_complete(std::move(in_callback));
}

void sound_item::clear() {
    stop();
    type_ = 0;
    state_ = STATE_NOT_LOADED;
    volumn_ = 1;
    loop_count_ = 1;
    if (sound_) sound_.dispose_and_reset();
}

void sound_item::fade_out(double in_duration, engine::callback<> in_callback) {
    engine::kill_tweens_of(this);
    const auto finish = [this, in_callback] {
        stop();
        in_callback();
    };
    engine::tween_to(this, in_duration)
        .property(&sound_item::volumn, &sound_item::set_volumn, 0)
        .on_complete({this, finish});
}

} // namespace packbound
