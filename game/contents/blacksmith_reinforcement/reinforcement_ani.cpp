/*
 * Runs one attempt's scene as a chain of steps: set_info() requests both pictures, check_arrived()
 * starts the slide once both have textures, a timer then starts the flash, and finish() tells the
 * outcome and fades the overlay out. While is_waiting_ holds, a missing picture or the timeout
 * leads to skip(), which tells the outcome without the scene. One timer, wait_, serves first as
 * the picture deadline and then as the slide's end, so each stage clears or replaces it.
 */
#include "game/contents/blacksmith_reinforcement/reinforcement_ani.h"

#include "engine/tween/tween.h"
#include "game/loading/loading_manager.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"

namespace packbound::contents::blacksmith_reinforcement {
namespace {

/// The picture of a table row, or empty when the tables lack it.
std::string icon_of(int in_equipment_index) {
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    if (!row) return {};
    const auto* const base =
        logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index);
    return base ? base->icon_file_path : std::string{};
}

} // namespace

void reinforcement_ani::init() {
    // Far wider and taller than any screen, wherever the panel stands; it takes every touch while the scene runs.
    img_bg_ = ui_util::init_rect(this, {-2 * enums::WIDTH, -2 * enums::HEIGHT(), 5 * enums::WIDTH, 5 * enums::HEIGHT()},
                                 theme::BLACK, 1, true);
    for (piece* const shown : {&main_, &sub_}) {
        // Each picture at its own size.
        shown->pic = add_child(engine::make<user_pic>());
        shown->pic->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, this, &reinforcement_ani::check_arrived);
    }
    set_visible(false);
}

// A rerun must undo what the last run left: a flash or fade still tweening, a white ground, and an
// alpha of 0 after the fade.
void reinforcement_ani::set_info(int in_main_index, int in_sub_index, bool in_is_succ) {
    is_succ_ = in_is_succ;
    engine::kill_tweens_of(this);
    set_bright(0);
    set_alpha(1);
    is_waiting_ = true;
    holds_circle_ = true;
    loading_manager::getInstance().show_circle();
    main_.has_arrived = sub_.has_arrived = false;
    set_visible(true);
    // A picture may arrive within its own request, so the wait is set first and the slide may begin at once.
    wait_.set_timeout({this, &reinforcement_ani::skip}, PIC_WAIT_MS);
    // If the main picture can't be requested, the second request is not made and the outcome is
    // told at once.
    if (!request(main_, in_main_index, {MAIN_POS_X, MAIN_POS_Y}) ||
        !request(sub_, in_sub_index, {SUB_POS_X, SUB_POS_Y}))
        return skip();
    check_arrived();
}

// Puts the piece back at its start place, unlit and without its slide tween, before asking for the
// new picture.
bool reinforcement_ani::request(piece& out_piece, int in_equipment_index, engine::point in_place) {
    engine::kill_tweens_of(out_piece.pic);
    out_piece.pic->set_position(in_place.x, in_place.y);
    out_piece.bright = 0;
    apply_bright(out_piece.pic, 0);
    out_piece.pic->reset();
    const std::string icon = icon_of(in_equipment_index);
    return !icon.empty() && out_piece.pic->set_pic_using_url({}, icon);
}

// Called by either picture's load event and by set_info(); once waiting has ended, late calls do
// nothing.
void reinforcement_ani::check_arrived() {
    if (!is_waiting_) return;
    for (piece* const shown : {&main_, &sub_}) shown->has_arrived = shown->pic->get_texture() != nullptr;
    if (main_.has_arrived && sub_.has_arrived) start_slide();
}

void reinforcement_ani::start_slide() {
    is_waiting_ = false;
    wait_.clear_timeout();
    release_circle();
    for (piece* const shown : {&main_, &sub_}) {
        engine::tween_to(shown->pic, SLIDE_SECONDS)
            .x(DEST_POS_X)
            .y(DEST_POS_Y)
            .value(0, 1, {this, [shown](double in_bright) {
                              // The brightness is kept on the piece as well, because set_bright()
                              // reads it during the flash.
                              shown->bright = in_bright;
                              apply_bright(shown->pic, in_bright);
                          }});
    }
    // The timeout counts in milliseconds, so 3 seconds of slide become 3000.
    wait_.set_timeout({this, &reinforcement_ani::flash}, SLIDE_SECONDS * 1000);
}

void reinforcement_ani::flash() {
    engine::tween_to(this, FLASH_SECONDS)
        .value(0, 1, {this, &reinforcement_ani::set_bright})
        .on_complete({this, &reinforcement_ani::finish});
}

void reinforcement_ani::finish() {
    // The outcome is told before the fade begins, while the overlay is still opaque.
    on_show_result(is_succ_);
    hide(true);
}

void reinforcement_ani::skip() {
    if (!is_waiting_) return;
    is_waiting_ = false;
    wait_.clear_timeout();
    release_circle();
    set_visible(false);
    on_show_result(is_succ_);
}

void reinforcement_ani::hide(bool in_is_animated) {
    // Put away mid-run, nothing more is told, and the circle it showed goes.
    is_waiting_ = false;
    wait_.clear_timeout();
    release_circle();
    if (!visible()) return;
    engine::kill_tweens_of(this);
    if (!in_is_animated) {
        set_visible(false);
        return;
    }
    engine::tween_to(this, FADE_SECONDS).alpha(0).on_complete({this, [this] { set_visible(false); }});
}

// The flag is cleared as it is read, so each circle shown is hidden once, however many paths end
// here.
void reinforcement_ani::release_circle() {
    if (std::exchange(holds_circle_, false)) loading_manager::getInstance().hide_circle();
}

void reinforcement_ani::on_dispose() {
    wait_.clear();
    release_circle();
    engine::sprite::on_dispose();
}

void reinforcement_ani::set_bright(double in_bright) {
    bright_ = in_bright;
    // A tint multiplies, so the black ground is lightened by its colour rather than by a filter.
    const auto level = static_cast<std::uint32_t>(std::clamp(in_bright, 0.0, 1.0) * 255);
    // The same level fills red, green and blue: 0.5 gives 127, hence 0x7F7F7F.
    img_bg_->set_color(level << 16 | level << 8 | level);
    // The larger value wins, so pieces already white from the slide don't darken when the flash
    // starts from 0.
    for (piece* const shown : {&main_, &sub_}) apply_bright(shown->pic, std::max(shown->bright, in_bright));
}

void reinforcement_ani::apply_bright(engine::display_object* in_obj, double in_bright) {
    if (in_bright <= 0) {
        in_obj->set_filter(std::nullopt);
        return;
    }
    in_obj->set_filter(engine::color_filter{.brightness = in_bright});
}

} // namespace packbound::contents::blacksmith_reinforcement
