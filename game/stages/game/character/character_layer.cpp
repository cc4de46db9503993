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

} // namespace

void character_layer::init() {
    // Over the whole field, which is taller than the screen since the result shifts it.
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white);
    img_dark_ = ui_util::init_img_using_texture(this, white, 0, 0, -1, true);
    img_dark_->set_scale(enums::WIDTH() / white->width(), enums::HEIGHT() * 1.2 / white->height());
    img_dark_->set_color(theme::BLACK);
    img_dark_->set_alpha(0);
    game_manager& hub = game_manager::getInstance();
    img_dark_->add_event_listener(engine::TOUCH, this, [&hub](const engine::touch_event& in_touch) {
        if (in_touch.phase == engine::touch_phase::ended && !in_touch.cancelled)
            hub.dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    });
    hub.add_event_listener(game_enum::EVENT_CHARACTER_SORT_ALL, this, &character_layer::sort);
    hub.add_event_listener(game_enum::EVENT_CHARACTER_SORT_LAST, this, &character_layer::lift);
    hub.add_event_listener(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, this, &character_layer::on_dark_request);
    did_add_event_ = true;
}

void character_layer::on_dispose() {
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
    sort_children([&](const engine::display_object* in_a, const engine::display_object* in_b) {
        return depth(in_a) < depth(in_b);
    });
    return true;
}

void character_layer::lift(obj::unit::unit* in_unit) {
    if (in_unit && in_unit->parent() == this) set_child_index(in_unit, -1);
}

bool character_layer::reset() {
    if (!img_dark_) return false;
    engine::kill_tweens_of(img_dark_);
    img_dark_->set_visible(false);
    img_dark_->set_alpha(0);
    show_dark_call_count_ = 0;
    return true;
}

void character_layer::on_dark_request(const dark_layer_request& in_request) {
    if (in_request.visible) {
        ++show_dark_call_count_;
        show_dark();
    } else if (in_request.force || --show_dark_call_count_ <= 0) {
        show_dark_call_count_ = 0;
        hide_dark();
    }
}

void character_layer::show_dark() {
    // At full darkness a fade-out asked for in this same frame still stands at 0.7, and must be stopped too.
    if (img_dark_->visible() && img_dark_->alpha() == DARK_IMG_MAX_ALPHA && !engine::is_tweening(img_dark_)) return;
    engine::kill_tweens_of(img_dark_);
    img_dark_->set_visible(true);
    engine::tween_to(img_dark_, DARKEN_SECONDS).alpha(DARK_IMG_MAX_ALPHA);
}

void character_layer::hide_dark() {
    if (!img_dark_->visible()) return;
    engine::kill_tweens_of(img_dark_);
    engine::tween_to(img_dark_, LIGHTEN_SECONDS).alpha(0).on_complete({this, [this] {
                                                                           img_dark_->set_visible(false);
                                                                       }});
}

} // namespace packbound::stages
