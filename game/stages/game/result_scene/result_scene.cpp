/*
 * Lays out the clearing's pictures and puts a chest on it when one was asked for. The chest has a
 * skeleton that plays the opening, an arrow above it, and a timer. A touch and the timer both end
 * in the same `open`, which stops the other route and sends the event.
 */
#include "game/stages/game/result_scene/result_scene.h"

#include "engine/runtime/timer.h"
#include "game/logic/enums.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double AUTO_OPEN_MS = 3000;
constexpr double OFF_CENTER = -5;
constexpr double ARROW_GAP = 50;
constexpr double STRIP_BOTTOM = 1024;

} // namespace

void deco_reward_box::show(std::string_view /*in_name*/, bool in_force) {
    decoration::show(ANI_NAME_NORMAL, in_force);
    set_touchable(true);
}

void deco_reward_box::hide() {
    decoration::hide();
    set_touchable(false);
}

bool deco_reward_box::touch() {
    // Touches go off before the animation starts, so a second tap cannot start the spring again.
    set_touchable(false);
    start_ani(ANI_NAME_TOUCH);
    return true;
}

// Only the spring's end matters: the chest is gone once it has opened.
void deco_reward_box::onCompleteAni(const std::string& in_name) {
    if (in_name == ANI_NAME_TOUCH) hide();
}

void reward_box::init() {
    deco_box_ = add_child(engine::make<deco_reward_box>().get());
    deco_box_->add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_began(in_touch, deco_box_)) open();
    });
    const auto place_arrow = [](decoration* in_arrow) {
        // Needs the arrow's measured size, hence the callback. An arrow 40 wide and 30 high lands
        // at x = (120 - 40) / 2 - 5 = 35 and y = -30 - 50 = -80, above the chest's top edge.
        in_arrow->set_position((WIDTH - in_arrow->width()) / 2 + OFF_CENTER, -in_arrow->height() - ARROW_GAP);
        in_arrow->hide();
    };
    deco_arrow_ = deco_util::init_deco(this, "kinemo/game_ui/select_arrow", "select_arrow", 0, 0, false, 1, 1, "", "",
                                       {this, place_arrow});
    set_visible(false);
}

void reward_box::show() {
    deco_arrow_->show();
    deco_box_->show();
    set_touchable(true);
    set_visible(true);
    timeout_obj_.set_timeout({this, &reward_box::open}, AUTO_OPEN_MS);
}

void reward_box::hide() {
    // Without this the timer would still open a hidden chest and send its event.
    timeout_obj_.clear();
    deco_arrow_->hide();
    deco_box_->hide();
    set_visible(false);
}

void reward_box::on_dispose() {
    deco_box_.dispose_and_reset();
    deco_arrow_.dispose_and_reset();
    timeout_obj_.clear();
    engine::sprite::on_dispose();
}

void reward_box::open() {
    set_touchable(false);
    deco_box_->touch();
    // A touch after 1000 ms cancels the opening due at 3000 ms, so the event is not sent a second
    // time.
    timeout_obj_.clear();
    deco_arrow_->hide();
    // Sent as the spring starts, not when it ends; the skeleton hides itself later, in
    // `onCompleteAni`.
    dispatch_event(EVENT_OPEN);
}

result_scene::result_scene(bool in_is_init_reward_box) : is_init_reward_box_(in_is_init_reward_box) {}

// Runs as the strip is made.
void result_scene::init() {
    const std::string folder = logic::stage_data::stage_data_manager::getInstance().current_level() ==
                                       logic::stage_data::stage_data_enum::LEVEL_BLOOD
                                   ? "full_img/infinite_bridge/revival/"
                                   : "full_img/result/";
    // The last path loads first, so the lowest picture comes in first.
    load({folder + "3.jpg", folder + "2.jpg", folder + "1.jpg"});
}

void result_scene::arrange(const std::vector<engine::image*>& in_pictures) {
    stack_upward(in_pictures, STRIP_BOTTOM);
    // A further call restacks the pictures but keeps the chest already made.
    if (!is_init_reward_box_ || reward_box_) return;
    reward_box_ = add_child(engine::make<stages::reward_box>().get());
    // Uses the chest's fixed width of 120, so the result does not depend on whether its skeleton
    // has loaded.
    reward_box_->set_x((enums::WIDTH() - reward_box_->width()) / 2 + OFF_CENTER);
}

void result_scene::show(double in_y) {
    set_y(in_y);
    set_visible(true);
}

bool result_scene::reset(double in_y) {
    set_y(in_y);
    return true;
}

bool result_scene::set_visible_reward_box(bool in_visible) {
    if (!reward_box_) return false;
    in_visible ? reward_box_->show() : reward_box_->hide();
    return true;
}

} // namespace packbound::stages
