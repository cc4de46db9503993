#include "game/contents/character_manage_pvp/skill/skill_manage.h"

#include "game/contents/character_manage/layout.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage_pvp::skill {
namespace {

/// The duel loadout's skill.
constexpr theme::color TXT_COLOR_EQUIP = 0x00CCCC;

} // namespace

void list::item::paint(const logic::skill::data::skill_data& in_skill) {
    // The cost line's words are the same in every language.
    fill(in_skill, in_skill.duration(), in_skill.ratio(),
         fill_text(character_manage::DUEL_SKILL_COST, in_skill.cooltime(), in_skill.need_mp()));
    const auto* const set = obj::outfit::current_info();
    const bool is_worn = set && set->pvp_data().skill_index == static_cast<int>(in_skill.index());
    set_text_color(is_worn ? TXT_COLOR_EQUIP : character_manage::DUEL_RED);
}

void list::list::equip(int in_skill_index) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    logic::skill::skill_manager::getInstance().set_equip_pvp(
        logic::skill::skill_enum::SLOT_1,
        static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()), in_skill_index, true,
        true);
}

skill_manage::skill_manage(engine::texture_atlas* in_atlas)
    : character_manage::skill::skill_part(
          TYPE, in_atlas, {0, 0, character_manage::duel::FRAME.x, character_manage::duel::FRAME.y}, true) {}

} // namespace packbound::contents::character_manage_pvp::skill
