/*
 * Fades a coloured cover over the screen, runs a callback once it is opaque, and fades it out
 * again on request. show and hide share one tween target, and is_fully_shown decides whether a
 * show can call back at once and whether a hide is accepted. The picture loads separately, so the
 * callback does not wait for it.
 */
#include "game/loading/loading_curtain.h"

#include "engine/tween/tween.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
namespace {

/// The fade-out, in seconds.
constexpr double HIDE_DURATION = 3.5;

} // namespace

void loading_curtain::made() { kit::on_first_joining(this, {this, &loading_curtain::init}); }

void loading_curtain::init() {
    constexpr double OVERHANG = 1.2;
    img_bg_ = kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT() * OVERHANG}, theme::WHITE);
    set_touchable(false);
    set_visible(false);
}

// All three checks count: a hide without animation leaves alpha at 1 on an invisible curtain, and
// a fade-out that has just begun may still have alpha 1.
bool loading_curtain::is_fully_shown() const { return visible() && alpha() == 1 && !engine::is_tweening(this); }

void loading_curtain::show(bool in_need_ani, engine::callback<> in_callback, double in_duration, std::uint32_t in_color,
                           const std::string& in_img_path) {
    callback_ = std::move(in_callback);
    if (img_bg_) img_bg_->set_color(in_color);
    // Already covering: the new colour is enough, and the callback runs without another fade.
    if (is_fully_shown()) return call_back();

    engine::kill_tweens_of(this);
    set_visible(true);
    set_picture(in_img_path);
    set_alpha(in_need_ani ? 0 : 1);
    if (!in_need_ani) return call_back();
    engine::tween_to(this, in_duration)
        .alpha(1)
        .ease(engine::easing::sine_out)
        .on_complete({this, &loading_curtain::call_back});
}

bool loading_curtain::hide(bool in_need_ani) {
    // A curtain still fading, either way, is left alone.
    if (!is_fully_shown()) return false;
    if (in_need_ani) {
        engine::tween_to(this, HIDE_DURATION).alpha(0).on_complete({this, &loading_curtain::finish_hiding});
    } else {
        finish_hiding();
    }
    return true;
}

void loading_curtain::finish_hiding() {
    // The picture goes with its texture; the next show of the same picture loads it again.
    img_ = ui_util::clear_img(img_.get());
    // Without this, the next show of the same picture would match the old path and skip the load,
    // with no image left to show.
    img_path_.clear();
    engine::kill_tweens_of(this);
    set_visible(false);
}

void loading_curtain::set_picture(const std::string& in_path) {
    if (in_path.empty()) {
        img_path_.clear();
        if (img_) img_->set_visible(false);
        return;
    }
    if (in_path == img_path_) {
        if (img_) img_->set_visible(true);
        return;
    }
    // Recorded before the read ends, so asking for the same path meanwhile does not start a second
    // read.
    img_path_ = in_path;
    // Every picture that arrives is shown, in the order the reads end.
    file_loader::getInstance().load_img(in_path, {this, &loading_curtain::on_picture}, nullptr, true);
}

void loading_curtain::on_picture(const std::string&, engine::texture* in_texture) {
    if (!in_texture) return;
    // Made with the first picture, above the ground.
    if (!img_)
        img_ = add_child(engine::make<engine::image>(in_texture));
    else
        img_->set_texture(in_texture);
    // Centred: a picture 400 wide on a screen 640 wide starts at 120. A wider one gets a negative
    // position and overhangs both sides equally.
    img_->set_position((enums::WIDTH() - in_texture->width()) * 0.5, (enums::HEIGHT() - in_texture->height()) * 0.5);
    img_->set_visible(true);
}

} // namespace packbound
