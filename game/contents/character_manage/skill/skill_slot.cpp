#include "game/contents/character_manage/skill/skill_slot.h"

#include <algorithm>
#include <cmath>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage {

skill::slot::skill_slot_base::skill_slot_base(int in_type, const engine::texture_atlas* in_atlas,
                                              skill_slot_row* in_owner)
    : slot_base(in_type, in_owner), atlas_(in_atlas) {}

void skill::slot::skill_slot_base::init() {
    // The empty frame at its own size, no icon on it.
    img_bg_ = inventory::slot::add_slot_ground(this, atlas_, "slot_skill_empty");
    init_pic();
    deco_select_ = add_child(engine::make<select_mark>(inventory::slot::slot_face(img_bg_)));
    if (resets_when_built_) reset();
    // The lock lies over the selection mark; only the third slot shows it.
    add_lock(this);
    if (resets_when_built_) show_lock();
}

bool skill::slot::skill_slot_base::select() {
    if (deco_select_) deco_select_->set_selected(true);
    return true;
}

bool skill::slot::skill_slot_base::unselect() {
    if (deco_select_) deco_select_->set_selected(false);
    return true;
}

void skill::slot::skill_slot_base::on_dispose() {
    // The row's touch listener goes first, from the picture it listens on.
    slot_base::on_dispose();
    img_bg_.reset();
    deco_select_.reset();
}

void skill::slot::skill_slot_base::show_lock() {
    if (img_lock_) img_lock_->set_visible(type() == logic::skill::skill_enum::SLOT_3);
}

void skill::slot::skill_slot_base::init_pic() { pic_ = kit::add_pic(this, inventory::slot::slot_face(img_bg_)); }

void skill::slot::skill_slot_base::add_lock(engine::container* in_parent) {
    // At its own size, in the middle of the slot.
    engine::texture* const picture = common_texture(embed_image_common_name::lock);
    if (!picture) return;
    img_lock_ = in_parent->add_child(engine::make<engine::image>(picture));
    img_lock_->set_touchable(false);
    img_lock_->set_position(std::round(inventory::slot::slot_face(img_bg_).center().x - picture->width() / 2),
                            std::round(inventory::slot::slot_face(img_bg_).center().y - picture->height() / 2));
}

engine::display_object* skill::slot::skill_slot_base::touch_target() { return pic_; }

bool skill::slot::skill_slot_base::set_info(int in_skill_index) {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    if (!skill) return reset() && false;
    skill_index_ = static_cast<int>(skill->index());
    // A slot that keeps or changes its skill shows its picture until the next one has come.
    load_img(skill->icon_file_path());
    if (sets_lock_on_fill_) show_lock();
    return true;
}

bool skill::slot::skill_slot_base::reset() {
    // An emptied slot drops its mark; the bar still counts it as the one selected.
    if (clears_picture_first_) pic_->reset();
    skill_slot_base::unselect();
    skill_index_ = -1;
    if (!clears_picture_first_) pic_->reset();
    if (sets_lock_on_empty_) show_lock();
    return true;
}

bool skill::slot::skill_slot_base::load_img(const std::string& in_path) {
    if (!pic_) return false;
    pic_->set_pic_using_url("", in_path);
    return true;
}

namespace skill::slot {

void skill_slot_row::selected_by_touch(int in_type) {
    int skill_index = -1;
    for (const skill_slot_base* const each : skill_slots())
        if (each->type() == in_type) skill_index = each->skill_index();
    dispatch_event(EVENT_SELECT, select_data{in_type, skill_index});
}

std::vector<skill_slot_base*> skill_slot_row::skill_slots() const {
    std::vector<skill_slot_base*> found;
    for (const engine::ref<inventory::slot::slot_base>& each : slots())
        found.push_back(static_cast<skill_slot_base*>(each.get()));
    return found;
}

bool skill_slot_row::select_using_slot_index(int in_type) {
    const auto is_of_kind = [in_type](const skill_slot_base* in_slot) { return in_slot->type() == in_type; };
    const std::vector<skill_slot_base*> all = skill_slots();
    const auto found = std::find_if(all.begin(), all.end(), is_of_kind);
    return found != all.end() && select(*found, false);
}

slot_list::slot_list(const engine::texture_atlas* in_atlas, const place_at& in_place_at) {
    for (int at = 0; at < logic::dress::full_set::SKILL_SLOT_COUNT; ++at) {
        const engine::ref<slot> made = engine::make<slot>(at, in_atlas, this);
        const engine::point origin = in_place_at(at);
        made->set_position(origin.x, origin.y);
        add_slot(made);
    }
}

bool slot_list::take_off(int in_type) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    return logic::skill::skill_manager::getInstance().set_equip(in_type, set, -1, true, true, true);
}

void slot_list::refresh() {
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    for (skill_slot_base* const each : skill_slots())
        each->set_info(logic::skill::skill_manager::getInstance().get_equip_index(each->type(), set));
}

} // namespace skill::slot

} // namespace packbound::contents::character_manage
