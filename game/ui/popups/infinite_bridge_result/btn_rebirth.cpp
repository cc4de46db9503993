#include "game/ui/popups/infinite_bridge_result/btn_rebirth.h"

#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/ui/screen.h"

namespace packbound {
namespace {

constexpr double ICON_Y = -24;
// The caption's width, centred under the icon.
constexpr double CAPTION_WIDTH = 200;
constexpr engine::rect CAPTION_BOX{-CAPTION_WIDTH / 2, 34, CAPTION_WIDTH, 48};
constexpr theme::color CAPTION_COLOR = 0x00CCCC;
constexpr double CAPTION_SIZE = 30;

} // namespace

// The icon and caption are made once the button stands on the screen.
void btn_rebirth::init() { kit::on_first_joining(this, {this, &btn_rebirth::build}); }

void btn_rebirth::build() {
    icon_ = add_child(engine::make<stages::infinite_bridge::rebirth_icon>().get());
    icon_->add_event_listener(stages::infinite_bridge::rebirth_icon::EVENT_LOADED, this,
                              [this] { dispatch_event(EVENT_LOADED); });
    // A touch counts where it ends on the icon or on its caption.
    icon_->set_position(0, ICON_Y);
    icon_->set_touchable(true);
    caption_ = kit::add_text(this, CAPTION_BOX, lang_text(lang_enum::REBIRTH),
                             theme::LABEL.sized(CAPTION_SIZE).colored(CAPTION_COLOR));
    caption_->set_touchable(true);
    kit::on_tap(this, on_touch_);
}

void btn_rebirth::show() {
    if (icon_) icon_->show();
    set_visible(true);
}

void btn_rebirth::hide() {
    if (icon_) icon_->hide();
    set_visible(false);
}

} // namespace packbound
