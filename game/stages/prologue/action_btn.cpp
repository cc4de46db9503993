/*
 * Wraps one textured button in a sprite and turns each press into a click sound, a button tween
 * and then EVENT_CLICK, so the owner listens to the sprite and not to the inner button.
 */
#include "game/stages/prologue/action_btn.h"

#include "game/sound/sound_manager.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/tween/tween_button.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::prologue {
namespace {

constexpr double PULSE_SEC = 1.5;
constexpr double PULSE_ALPHA = 0.3;

} // namespace

action_btn::action_btn(engine::texture* in_texture, bool in_need_tween)
    : btn_(ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &action_btn::on_press}, 0, 0, true)) {
    // A button that does not pulse leaves tween_ null.
    if (!in_need_tween) return;
    tween_ = engine::make<tween_alpha>(this, PULSE_SEC, 0, PULSE_ALPHA);
    tween_->start();
}

void action_btn::on_press() {
    play_click();
    tween_button_manager::getInstance().add(this);
    dispatch_event(EVENT_CLICK);
}

} // namespace packbound::stages::prologue
