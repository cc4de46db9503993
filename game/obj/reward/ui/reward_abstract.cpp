/*
 * Carries a drop through its life: built by made(), brought in by alpha_ani or move_to, taken by
 * touch_reward, hidden by hide_effect and handed back to its owner when that tween ends. The kinds
 * override init, hide_effect, show_notice and show_detail_popup, while is_hiding_ lets a drop be
 * taken once. Arrival and hiding share the drop's tweens, so starting one ends the other. The
 * stage is reached through the owner, and each step on that path may be null.
 */
#include "game/obj/reward/ui/reward_abstract.h"

#include "engine/runtime/numbers.h"
#include "engine/tween/tween.h"
#include "engine/vexel/movie_clip.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {
namespace {

constexpr double RISE_SECONDS = 1;
constexpr double RISE_HEIGHT = 100;
constexpr double RISEN_ALPHA = 0.4;

/// The stage of the layer that a drop lies on; null without either.
stages::stage_ingame_abstract* stage_of(const reward_list* in_layer) { return in_layer ? in_layer->owner() : nullptr; }

/// The mode of taking rewards that the stage's brain reports now; none without a stage.
int take_reward_mode(const reward_list* in_layer) {
    const stages::stage_ingame_abstract* const stage = stage_of(in_layer);
    const stages::brain_abstract* const brain = stage ? stage->brain() : nullptr;
    return brain ? brain->get_take_reward_mode_type() : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
}

} // namespace

reward_abstract::reward_abstract(reward_list* in_owner, int in_type, int in_index, double in_value)
    : reward_(in_type, in_index, in_value, 1), owner_(in_owner) {}

// init() is virtual, so it is called here and not in the constructor, where a derived kind's
// version would not yet be reached. Call this once the drop is fully constructed.
void reward_abstract::made() {
    init();
    add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        // The mode is asked for at the moment of the tap, so a change made while the drop lies on
        // the field takes effect.
        if (ui_util::is_touch_began(in_touch, this)) touch_reward(0, take_reward_mode(owner_.get()));
    });
}

int reward_abstract::value() const { return engine::to_int(reward_.value()); }

// Like move_to, this first kills the drop's running tweens, so the two do not combine: move_to
// straight after it would leave the drop at the alpha it had reached.
bool reward_abstract::alpha_ani() {
    const double seconds = game_util::rand_number(1, 0.5);
    set_alpha(0);
    engine::kill_tweens_of(this);
    engine::tween_to(this, seconds).alpha(1).ease(engine::easing::sine_out);
    return true;
}

bool reward_abstract::move_to(double in_x, double in_y) {
    const double seconds = game_util::rand_number(0.3, 0.1);
    engine::kill_tweens_of(this);
    engine::tween_to(this, seconds).x(in_x).y(in_y).ease(engine::easing::sine_out);
    return true;
}

bool reward_abstract::clear() {
    // What the kind built goes first, in this order: its pictures, its figures (which leave the skeleton cache),
    // its animation.
    const std::vector<engine::ref<engine::display_object>> parts = children();
    const auto is_figure = [](engine::display_object* in_part) { return dynamic_cast<decoration*>(in_part); };
    const auto is_animation = [](engine::display_object* in_part) {
        return dynamic_cast<engine::movie_clip*>(in_part);
    };
    // Whatever is neither a decoration nor a movie clip counts as a picture here, including texts
    // and showcases.
    for (const auto& part : parts)
        if (!is_figure(part.get()) && !is_animation(part.get())) remove_child(part.get(), true);
    for (const auto& part : parts)
        if (decoration* const figure = is_figure(part.get())) deco_util::clear_deco(figure);
    for (const auto& part : parts)
        if (is_animation(part.get())) remove_child(part.get(), true);
    // Its record (the piece, the rebirth piece or the cube) goes last, before the drop stops listening.
    reward_.additional_data({});
    remove_event_listener(engine::TOUCH, this);
    engine::kill_tweens_of(this);
    // The index is read before the assignment and so survives; the type becomes -1 and the amount
    // 0.
    reward_ = reward_data{-1, index(), 0, 1};
    is_hiding_ = false;
    owner_ = nullptr;
    return true;
}

void reward_abstract::show_notice_popup(std::string in_text, std::uint32_t in_txt_color) {
    notice_manager::getInstance().show_notice(std::move(in_text), notice::POSITION_TOP, in_txt_color);
}

bool reward_abstract::touch_reward(double in_delay, int /*in_take_reward_mode*/) {
    // A tap on a drop that is already hiding must not restart the effect or repeat the notice;
    // false tells the overriding kinds to open no detail.
    if (is_hiding_) return false;
    set_touchable(false);
    hide_effect(in_delay);
    show_notice();
    return true;
}

void reward_abstract::hide_effect(double in_delay) {
    // The drop is hiding, and its arrival ends where it stands.
    is_hiding_ = true;
    engine::kill_tweens_of(this);
    engine::tween_to(this, RISE_SECONDS)
        .y(y() - RISE_HEIGHT)
        .alpha(RISEN_ALPHA)
        .delay(in_delay)
        .ease(engine::easing::linear)
        .on_complete({this, &reward_abstract::onCompleteHideEffect});
}

void reward_abstract::onCompleteHideEffect() {
    // The owner is null once clear() has run, and then there is nothing to remove the drop from.
    if (owner_) owner_->remove_item(this);
}

void reward_abstract::show_detail_popup() const {
    reward_manager::getInstance().show_detail_popup(type(), index(), value(), true);
    pause_the_battle();
}

void add_to_gold_counter(const reward_list* in_layer, int in_amount) {
    const stages::stage_ingame_abstract* const stage = stage_of(in_layer);
    // Without a layer, a stage or a gold counter the amount is not shown anywhere and the call
    // does nothing.
    if (stages::game_ui::gold_ui* const counter = stage ? stage->gold_ui() : nullptr) counter->add_gold(in_amount);
}

void pause_the_battle() { game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE); }

} // namespace packbound::obj
