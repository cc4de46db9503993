/*
 * Runs a column of skill buttons and the cooltime drawn over each one. The row passes its calls on
 * to its items, and update moves an item's clock towards cooltime_, redrawing the shade until the
 * time is past, then stopping it and asking the subclass's refresh. That refresh decides through
 * enabled whether the button can be pressed, and the decision is remembered because the icon can
 * arrive later. A row has nothing to run until reset has built its items through init_item_vec.
 */
#include "game/stages/game/game_ui/skill/skill_abstract.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/stages/game/game_ui/hud_kit.h"

#include <algorithm>
#include <cmath>

namespace packbound::stages::game_ui {

namespace {
constexpr double SHADE_ALPHA = 0.6;
}

skill_item_abstract::skill_item_abstract(int in_index, std::string in_icon_path)
    : index_(in_index), icon_path_(std::move(in_icon_path)) {}

void skill_item_abstract::init() {
    // A picture still in memory makes the button inside this call, below the shade and the seconds.
    file_loader::getInstance().load_img(icon_path_, {this, &skill_item_abstract::make_btn}, nullptr, true);
    gauge_cooltime_ = add_frame_gauge(this, frames::skill_cooltime_gauge, {}, engine::gauge_axis::vertical);
    gauge_cooltime_->set_alpha(SHADE_ALPHA);
    // A shade: what lies under it still reads through it.
    gauge_cooltime_->set_dimming(true);
    txt_cooltime_ = add_seconds_text(this, SKILL_SECONDS_BOX);
    // Comes last because stop_cooltime gives up without the seconds text. It hides the shade and
    // the seconds, then lets the subclass choose the first state.
    stop_cooltime(true);
}

void skill_item_abstract::make_btn(const std::string&, engine::texture* in_icon) {
    // Without a picture the item keeps running its cooltime with no button, and enabled only
    // records the state.
    if (!in_icon) return;
    btn_ =
        ui_util::init_btn_using_texture(this, in_icon, nullptr, {this, &skill_item_abstract::onClick}, 0, 0, true, 0);
    // The dimming is left to enabled, which sets the alpha of a disabled button itself.
    btn_->mAlphaWhenDisabled = 1;
    stretch(btn_, SKILL_ICON_BOX);
    enabled(is_enabled_);
}

bool skill_item_abstract::update(double in_elapsed_time) {
    if (cooltime_ == 0) return false;
    total_time_ += in_elapsed_time;
    // Strictly greater: at exactly 5 of 5 seconds the gauge is drawn empty with a 0, and the next
    // step stops it.
    if (total_time_ > cooltime_)
        stop_cooltime(true);
    else
        refresh_gauge();
    return true;
}

bool run_cooltime(skill_item_abstract& in_item, int in_seconds, bool in_is_half) {
    in_item.total_time_ = 0;
    // The halving is in whole numbers: 7 gives 3, and 1 gives 0, which runs no cooltime but still
    // leaves the button disabled until a later refresh.
    in_item.cooltime_ = in_is_half ? in_seconds / 2 : in_seconds;
    // A cooltime of no length shows nothing: it would never run down.
    if (in_item.gauge_cooltime_) in_item.gauge_cooltime_->set_visible(in_item.cooltime_ > 0);
    if (in_item.txt_cooltime_) in_item.txt_cooltime_->set_visible(in_item.cooltime_ > 0);
    in_item.refresh_gauge();
    in_item.enabled(false);
    return true;
}

bool skill_item_abstract::refresh_gauge() {
    if (!gauge_cooltime_) return false;
    // The test for a length avoids dividing by 0. At 2.5 of 10 seconds p is 0.25, so the shade
    // covers 0.75 and the text rounds 7.5 up to 8.
    const double p = cooltime_ > 0 ? std::clamp(total_time_ / cooltime_, 0.0, 1.0) : 0;
    gauge_cooltime_->set_ratio(1 - p);
    if (txt_cooltime_) txt_cooltime_->set_text(to_text(engine::to_int(std::ceil(cooltime_ - total_time_))));
    return true;
}

bool skill_item_abstract::reset(bool in_is_skill_enable_state) {
    // No refresh inside the stop, as it would pass true; the next line asks with the caller's
    // flag.
    stop_cooltime(false);
    refresh(in_is_skill_enable_state);
    return true;
}

bool skill_item_abstract::stop_cooltime(bool in_need_refresh) {
    if (!txt_cooltime_) return false;
    // Cleared before the refresh below, because skill_item counts a button as usable only when
    // cooltime_ is not above 0.
    cooltime_ = 0;
    total_time_ = 0;
    if (gauge_cooltime_) gauge_cooltime_->set_visible(false);
    txt_cooltime_->set_visible(false);
    if (in_need_refresh) refresh(true);
    return true;
}

void skill_item_abstract::enabled(bool in_enabled) {
    is_enabled_ = in_enabled;
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    btn_->set_alpha(in_enabled ? NORMAL_ALPHA : DISABLED_ALPHA);
}

void skill_item_abstract::on_dispose() {
    // The callback is withdrawn first, so that an icon still on its way doesn't build a button on
    // a disposed item.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &skill_item_abstract::make_btn});
    btn_ = ui_util::clear_btn(btn_);
    txt_cooltime_ = ui_util::clear_text(txt_cooltime_);
    gauge_cooltime_ = kit::clear(gauge_cooltime_);
    index_ = 0;
    cooltime_ = 0;
    total_time_ = 0;
    sprite::on_dispose();
}

bool skill_abstract::reset(bool in_is_skill_enable_state) {
    // The old buttons must go first: init_item_vec appends to the list, and skill places each
    // button by the list's current size.
    clear_item_vec(false);
    init_item_vec();
    reset_item(in_is_skill_enable_state);
    return true;
}

bool skill_abstract::reset_item(bool in_is_skill_enable_state) {
    if (!item_vec_ || item_vec_->empty()) return false;
    for (skill_item_abstract* item : *item_vec_) item->reset(in_is_skill_enable_state);
    return true;
}

bool skill_abstract::stop_cooltime() {
    if (!item_vec_ || item_vec_->empty()) return false;
    for (skill_item_abstract* item : *item_vec_) item->stop_cooltime(false);
    return true;
}

bool skill_abstract::update(double in_elapsed_time) {
    if (!visible() || !item_vec_ || item_vec_->empty()) return false;
    for (skill_item_abstract* item : *item_vec_) item->update(in_elapsed_time);
    return true;
}

bool skill_abstract::refresh(bool in_is_skill_enable_state) {
    if (!item_vec_ || item_vec_->empty()) return false;
    for (skill_item_abstract* item : *item_vec_) item->refresh(in_is_skill_enable_state);
    return true;
}

bool skill_abstract::start_cooltime(int in_skill_index) {
    skill_item_abstract* const item = get_item(in_skill_index);
    if (!item) return false;
    // The result is dropped, so true means that the button exists, not that a cooltime began.
    item->start_cooltime(false);
    return true;
}

bool skill_abstract::start_cooltime_when_pvp_start() {
    if (!item_vec_ || item_vec_->empty()) return false;
    for (skill_item_abstract* item : *item_vec_) item->start_cooltime(true);
    return true;
}

skill_item_abstract* skill_abstract::get_item(int in_skill_index) const {
    if (in_skill_index < 0 || !item_vec_) return nullptr;
    for (skill_item_abstract* item : *item_vec_) {
        if (item->index() == in_skill_index) return item;
    }
    return nullptr;
}

bool skill_abstract::clear_item_vec(bool in_is_null) {
    if (!item_vec_) return false;
    // Each button is disposed here, since emptying the list would only let go of its references.
    for (skill_item_abstract* item : *item_vec_) ui_util::clear_sprite(item);
    if (in_is_null)
        item_vec_.reset();
    else
        item_vec_->clear();
    return true;
}

void skill_abstract::on_dispose() {
    clear_item_vec(true);
    ui_sprite::on_dispose();
}

} // namespace packbound::stages::game_ui
