#include "game/contents/character_manage_pvp/skill/info/info_skill.h"

#include "game/contents/character_manage/layout.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"

namespace packbound::contents::character_manage_pvp::skill::info {
namespace {

using namespace character_manage::skill::info;
using logic::skill::skill_manager;
using skill_enum = logic::skill::skill_enum;

constexpr int NO_SKILL = -1;
// The duel's skill picture, and the panel's room from the editor's frame down to the slots.
constexpr engine::point PICTURE{117, 111};
constexpr double ROOM_HEIGHT = 164;

} // namespace

info_skill::info_skill(const engine::texture_atlas* in_atlas) {
    namespace duel = character_manage::duel;
    const engine::rect room{0, 0, duel::FRAME.x - 2 * duel::SKILL_INFO.x, ROOM_HEIGHT};
    // The panel stands on the grey camp itself, written in the red of its cards.
    const banner_boxes boxes = init_banner_room(*this, this, in_atlas, room, PICTURE, character_manage::DUEL_RED);
    place_picture(*this, boxes.picture);
    engine::texture* const face = in_atlas ? in_atlas->get_texture("btn_type2") : nullptr;
    if (!face) return;
    // Both captions are the same in every language, in the red of the lines.
    const kit::text_btn_label caption{.color = character_manage::DUEL_RED};
    const auto add_wear_button = [&](bool in_is_worn, void (info_skill::*in_press)()) {
        text_button* const made = kit::init_text_btn(
            this, face, {this, in_press}, in_is_worn ? character_manage::DUEL_UNEQUIP : character_manage::DUEL_EQUIP,
            boxes.button.x, boxes.button.y, caption);
        made->hide();
        return made;
    };
    btn_equip_ = add_wear_button(false, &info_skill::on_press_equip);
    btn_unequip_ = add_wear_button(true, &info_skill::on_press_unequip);
}

bool info_skill::set_info(int in_skill_index, int in_full_set_index) {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    if (!skill) return false;
    skill_index_ = in_skill_index;
    type_ = skill->type();
    full_set_index_ = in_full_set_index;
    fill_lines(*this, *skill, skill->duration(), skill->ratio());
    refresh_btn();
    return true;
}

bool info_skill::refresh_btn() {
    if (!btn_equip_) return false;
    const bool is_owned = logic::skill::info::skill_info_manager::getInstance().get_item(skill_index_) != nullptr;
    bool is_worn = false;
    if (is_owned) {
        // Without the set's duel record the buttons stay as they were.
        const auto* const set = logic::dress::full_set::full_set_info_manager::getInstance().get_item(full_set_index_);
        if (!set) return true;
        is_worn = skill_index_ != NO_SKILL && set->pvp_data().skill_index == skill_index_;
    }
    btn_equip_->set_visible(is_owned && !is_worn);
    btn_unequip_->set_visible(is_owned && is_worn);
    return true;
}

// The equip sound comes before the request, and the button's own click after it.
void info_skill::on_press_equip() {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    skill_manager::getInstance().set_equip_pvp(skill_enum::SLOT_1, full_set_index_, skill_index_, true, true);
    play_click();
}

void info_skill::on_press_unequip() {
    // Without the set it was shown for there is nothing to take off, and no sound at all.
    if (!logic::dress::full_set::full_set_info_manager::getInstance().get_item(full_set_index_)) return;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    skill_manager::getInstance().set_equip_pvp(skill_enum::SLOT_1, full_set_index_, NO_SKILL, true, true);
    play_click();
}

} // namespace packbound::contents::character_manage_pvp::skill::info
