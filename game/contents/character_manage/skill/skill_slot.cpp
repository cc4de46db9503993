#include "game/contents/character_manage/skill/skill_slot.h"

#include <cmath>

#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_enum.h"

namespace packbound::contents::character_manage {

skill_slot::skill_slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box,
                       bool in_lock_on_top)
    : slot_abstract(in_type, in_box, in_atlas->get_texture("slot_skill_empty")), lock_on_top_(in_lock_on_top) {
    pic_ = kit::add_pic(contents(), face());
}

void skill_slot::init() {
    if (type() == logic::skill::skill_enum::SLOT_3 && !lock_on_top_) add_lock(contents());
    slot_abstract::init();
    if (type() == logic::skill::skill_enum::SLOT_3 && lock_on_top_) add_lock(this);
}

void skill_slot::add_lock(engine::container* in_parent) {
    // The lock at its own size, centred over the slot.
    engine::texture* const texture = common_texture("lock");
    if (!texture) return;
    engine::image* const lock = in_parent->add_child(engine::make<engine::image>(texture));
    lock->set_touchable(false);
    const engine::rect own = lock->local_bounds();
    lock->set_position(std::round(face().center().x - own.center().x), std::round(face().center().y - own.center().y));
}

engine::display_object* skill_slot::touch_target() {
    contents()->set_touchable(true);
    return pic_;
}

void skill_slot::set_info(const logic::skill::data::skill_data* in_skill) {
    skill_ = in_skill;
    // A slot that keeps or changes its skill shows its picture until the next one has come.
    if (!skill_) {
        pic_->reset();
        return;
    }
    pic_->set_pic_using_url("", skill_->icon_file_path());
}

} // namespace packbound::contents::character_manage
