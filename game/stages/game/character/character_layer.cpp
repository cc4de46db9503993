/*
 * Draws the fighters in depth order and fades a black veil in and out behind them. Nearly all of
 * it is driven by events from the game manager: init makes the veil and subscribes, and the
 * listeners then sort, raise a single unit or count requests for the veil. Those listeners use the
 * veil without a check, so on_dispose removes them before it lets the veil go.
 */
#include "game/stages/game/character/character_layer.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/unit/unit.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double DARKEN_SECONDS = 0.3;
constexpr double LIGHTEN_SECONDS = 1;

void show_dark(engine::image& io_dark) {
    // At full darkness a fade-out asked for in this same frame still stands at 0.7, and must be stopped too.
    if (io_dark.visible() && io_dark.alpha() == character_layer::DARK_IMG_MAX_ALPHA && !engine::is_tweening(&io_dark))
        return;
    // A fade-out left running would pull the alpha back down and hide the veil when it completes.
    engine::kill_tweens_of(&io_dark);
    io_dark.set_visible(true);
    // The fade starts from the present alpha, so a veil caught at 0.3 while lightening darkens
    // from there.
    engine::tween_to(&io_dark, DARKEN_SECONDS).alpha(character_layer::DARK_IMG_MAX_ALPHA);
}

void hide_dark(engine::image& io_dark) {
    if (!io_dark.visible()) return;
    engine::kill_tweens_of(&io_dark);
    // The callback keeps a plain pointer, which is why on_dispose kills the tweens before it
    // releases the image.
    engine::image* const dark = &io_dark;
    engine::tween_to(dark, LIGHTEN_SECONDS).alpha(0).on_complete({dark, [dark] { dark->set_visible(false); }});
}

} // namespace

void character_layer::init() {
    // Over the whole field, which is taller than the screen since the result shifts it.
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white);
    img_dark_ = ui_util::init_img_using_texture(this, white, 0, 0, -1, true);
    // On a screen 1000 high, a texture 10 high is scaled by 120 and so covers 1200.
    img_dark_->set_scale(enums::WIDTH() / white->width(), enums::HEIGHT() * 1.2 / white->height());
    img_dark_->set_color(theme::BLACK);
    img_dark_->set_alpha(0);
    game_manager& hub = game_manager::getInstance();
    img_dark_->add_event_listener(engine::TOUCH, this, [&hub](const engine::touch_event& in_touch) {
        // A cancelled touch can end as well, but does not count as a tap on the veil.
        if (in_touch.phase == engine::touch_phase::ended && !in_touch.cancelled)
            hub.dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    });
    hub.add_event_listener(game_enum::EVENT_CHARACTER_SORT_ALL, this, &character_layer::sort);
    // A unit that casts is drawn above all others until the next sort.
    hub.add_event_listener(game_enum::EVENT_CHARACTER_SORT_LAST, this, [this](obj::unit::unit* in_unit) {
        // A unit held by another parent has no place among these children and is left alone.
        if (in_unit && in_unit->parent() == this) set_child_index(in_unit, -1);
    });
    // Two shows and one hide leave the count at 1 and the veil up; the second hide brings it to 0
    // and starts the fade. A forced hide skips the counting. The count is set back to 0 each time,
    // so a hide without a show cannot swallow a later one.
    hub.add_event_listener(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, this,
                           [this](const dark_layer_request& in_request) {
                               if (in_request.visible) {
                                   ++show_dark_call_count_;
                                   show_dark(*img_dark_);
                               } else if (in_request.force || --show_dark_call_count_ <= 0) {
                                   show_dark_call_count_ = 0;
                                   hide_dark(*img_dark_);
                               }
                           });
    did_add_event_ = true;
}

void character_layer::on_dispose() {
    // The flag is cleared as it is read, so a second disposal, or one without init, removes
    // nothing.
    if (std::exchange(did_add_event_, false)) game_manager::getInstance().remove_event_listeners(this);
    if (img_dark_) {
        engine::kill_tweens_of(img_dark_);
        img_dark_->remove_from_parent();
        img_dark_.reset();
    }
    show_dark_call_count_ = 0;
    sprite::on_dispose();
}

bool character_layer::sort() {
    // The veil, then the units by their feet, then whatever else a screen has put here.
    const auto depth = [this](const engine::display_object* in_node) {
        if (in_node == img_dark_.get()) return std::pair(0, 0.0);
        return dynamic_cast<const obj::unit::unit*>(in_node) ? std::pair(1, in_node->y()) : std::pair(2, 0.0);
    };
    // Pairs compare by group first and by y second: a unit at y 300 gives (1, 300) and goes behind
    // one at 420.
    sort_children([&](const engine::display_object* in_a, const engine::display_object* in_b) {
        return depth(in_a) < depth(in_b);
    });
    return true;
}

bool character_layer::reset() {
    if (!img_dark_) return false;
    // A fade still running would go on changing the alpha after it is set to 0 below.
    engine::kill_tweens_of(img_dark_);
    img_dark_->set_visible(false);
    img_dark_->set_alpha(0);
    show_dark_call_count_ = 0;
    return true;
}

} // namespace packbound::stages
