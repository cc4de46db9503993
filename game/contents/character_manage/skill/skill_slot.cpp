#include "game/contents/character_manage/skill/skill_slot.h"

#include <algorithm>
#include <cmath>

#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage {

skill::slot::slot::slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box)
    : slot_abstract(in_type, in_box, in_atlas->get_texture("slot_skill_empty")) {
    pic_ = kit::add_pic(contents(), face());
}

void skill::slot::slot::init() {
    slot_abstract::init();
    // The third slot's lock lies over the selection mark.
    if (type() == logic::skill::skill_enum::SLOT_3) add_lock(this);
}

void skill::slot::slot::add_lock(engine::container* in_parent) {
    // At its own size, in the middle of the slot.
    engine::texture* const picture = common_texture("lock");
    if (!picture) return;
    img_lock_ = in_parent->add_child(engine::make<engine::image>(picture));
    img_lock_->set_touchable(false);
    img_lock_->set_position(std::round(face().center().x - picture->width() / 2),
                            std::round(face().center().y - picture->height() / 2));
}

engine::display_object* skill::slot::slot::touch_target() {
    contents()->set_touchable(true);
    return pic_;
}

void skill::slot::slot::set_info(const logic::skill::data::skill_data* in_skill) {
    skill_index_ = in_skill ? static_cast<int>(in_skill->index()) : -1;
    // A slot that keeps or changes its skill shows its picture until the next one has come.
    if (!in_skill) {
        // An emptied slot drops its mark; the bar still counts it as the one selected.
        unselect();
        pic_->reset();
        return;
    }
    pic_->set_pic_using_url("", in_skill->icon_file_path());
}

namespace skill::slot {

slot_list::slot_list() {
    on_select = {this, [this](int in_type) {
                     int skill_index = -1;
                     for (const slot* const each : skill_slots_)
                         if (each->type() == in_type) skill_index = each->skill_index();
                     dispatch_event(EVENT_SELECT, select_data{in_type, skill_index});
                 }};
}

void slot_list::add_skill_slot(slot* in_slot) {
    skill_slots_.push_back(in_slot);
    add_slot(in_slot);
}

bool slot_list::select_using_slot_index(int in_type) {
    const auto is_of_kind = [in_type](const slot* in_slot) { return in_slot->type() == in_type; };
    const auto found = std::find_if(skill_slots_.begin(), skill_slots_.end(), is_of_kind);
    return found != skill_slots_.end() && select(*found, false);
}

void slot_list::refresh() {
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    for (slot* const each : skill_slots_)
        each->set_info(logic::skill::data::local_data::getInstance().get_data_using_index(
            logic::skill::skill_manager::getInstance().get_equip_index(each->type(), set)));
}

} // namespace skill::slot

} // namespace packbound::contents::character_manage
