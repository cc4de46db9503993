#include "game/stages/game/game_ui/skill/skill_abstract.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/stages/game/game_ui/cooltime_overlay.h"

namespace packbound::stages::game_ui {

skill_item_abstract::skill_item_abstract(int in_index, std::string in_icon_path)
    : index_(in_index), icon_path_(std::move(in_icon_path)) {}

void skill_item_abstract::init() {
    cooltime_ = add_child(engine::make<cooltime_overlay>(SKILL_ICON_BOX, SKILL_SECONDS_BOX));
    // A button with its icon may cast, which must not happen while the row is still being made.
    engine::post({this, [this] {
                      file_loader::getInstance().load_img(icon_path_, {this, &skill_item_abstract::make_btn});
                  }});
}

void skill_item_abstract::make_btn(engine::texture* in_icon) {
    if (!in_icon) return;
    btn_ = ui_util::init_btn_using_texture(this, in_icon, {this, &skill_item_abstract::onClick}, 0, 0, true,
                                           child_index(cooltime_));
    btn_->alpha_when_disabled = 1;
    stretch(btn_, SKILL_ICON_BOX);
    refresh(is_skill_enable_state_);
}

bool skill_item_abstract::update(double in_elapsed_time) {
    if (!cooltime_ || !cooltime_->is_running()) return false;
    if (cooltime_->advance(in_elapsed_time)) refresh(true);
    return true;
}

bool skill_item_abstract::refresh(bool in_is_skill_enable_state) {
    is_skill_enable_state_ = in_is_skill_enable_state;
    return btn_ && refresh_btn(in_is_skill_enable_state);
}

bool skill_item_abstract::reset(bool in_is_skill_enable_state) {
    stop_cooltime(false);
    refresh(in_is_skill_enable_state);
    return true;
}

bool skill_item_abstract::stop_cooltime(bool in_need_refresh) {
    if (!cooltime_ || disposed()) return false;
    cooltime_->stop();
    if (in_need_refresh) refresh(true);
    return true;
}

void skill_item_abstract::set_enabled(bool in_enabled) {
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    btn_->set_alpha(in_enabled ? 1 : DISABLED_ALPHA);
}

bool skill_abstract::reset(bool in_is_skill_enable_state) {
    clear_item_vec();
    init_item_vec();
    reset_item(in_is_skill_enable_state);
    return true;
}

bool skill_abstract::reset_item(bool in_is_skill_enable_state) {
    for (skill_item_abstract* item : item_vec_) item->reset(in_is_skill_enable_state);
    return !item_vec_.empty();
}

bool skill_abstract::stop_cooltime() {
    for (skill_item_abstract* item : item_vec_) item->stop_cooltime(false);
    return !item_vec_.empty();
}

bool skill_abstract::update(double in_elapsed_time) {
    if (!visible() || item_vec_.empty()) return false;
    for (skill_item_abstract* item : item_vec_) item->update(in_elapsed_time);
    return true;
}

bool skill_abstract::refresh(bool in_is_skill_enable_state) {
    for (skill_item_abstract* item : item_vec_) item->refresh(in_is_skill_enable_state);
    return !item_vec_.empty();
}

bool skill_abstract::start_cooltime(int in_skill_index) {
    skill_item_abstract* const item = get_item(in_skill_index);
    return item && item->start_cooltime(false);
}

bool skill_abstract::start_cooltime_when_pvp_start() {
    for (skill_item_abstract* item : item_vec_) item->start_cooltime(true);
    return !item_vec_.empty();
}

skill_item_abstract* skill_abstract::get_item(int in_skill_index) const {
    for (skill_item_abstract* item : item_vec_) {
        if (item->index() == in_skill_index) return item;
    }
    return nullptr;
}

void skill_abstract::clear_item_vec() {
    for (skill_item_abstract* item : item_vec_) item->dispose();
    item_vec_.clear();
}

} // namespace packbound::stages::game_ui
