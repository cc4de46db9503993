/*
 * Runs a fighter whose stats, look, sub-equipment and skill all come from one borrowed loadout
 * record. A cast passes two steps: set_skill_state checks the cooldown and the mana, and use_skill
 * takes the mana once the cast has gone through. Both the stat reset and the set-up refresh the
 * mana gauge.
 */
#include "game/obj/monster/ui/type/varid/monster_varid.h"

#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/monster/logic/data/monster_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/monster/ui/type/varid/unit_model_varid.h"
#include "game/obj/unit/ui/stat_gauge.h"
#include "game/obj/unit/ui/ui_scene.h"

namespace packbound::obj {

namespace {

constexpr double MP_GAUGE_BELOW_HP_GAUGE = 9;

} // namespace

monster_varid::monster_varid(int in_id, int in_level, int in_type, monster_list* in_owner,
                             const unit_inventory_data* in_inventory_data)
    : monster::monster(in_id, monster_enum::INDEX_VARID, in_level, in_type, in_owner),
      inventory_data_(in_inventory_data) {}

bool monster_varid::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return obj::monster::load_skeleton(model_.get(), "character", in_file, in_offset_x, in_offset_y, width(), height());
}

engine::ref<unit_model> monster_varid::init_model() const { return engine::make<unit_model_varid>(); }

void monster_varid::onLoadedArmatureSet() {
    monster::monster::onLoadedArmatureSet();
    model_->reset_equip(inventory_data_);
}

void monster_varid::init() {
    // Cleared ahead of the base init, so a cost set by a reset_stat during that call is not wiped
    // afterwards.
    need_mp_ = -1;
    monster::monster::init();
    mp_gauge_ = obj::unit::ui::add_mp_gauge(*ui_, MP_GAUGE_BELOW_HP_GAUGE);
    refresh_mp_gauge();

    // Without a loadout the fighter keeps its gauge but gets no sub-equipment from here.
    if (!inventory_data_) return;
    equipment_sub_list_->reset();
    set_equipment_sub_list_pos(-obj::monster::row_of(*this)->base_stat().offset_x, -height());
    for (const int slot : LOADOUT_SLOTS)
        refresh_equipment_sub_using_equipment(inventory_data_->get_equipment_info(slot));
    reset_equipment_sub_cooltime();
}

bool monster_varid::reset() {
    if (!monster::monster::reset()) return false;
    ability_cooltime_add();
    return true;
}

bool monster_varid::reset_stat() {
    const auto composed =
        logic::pvp_hero::pvp_hero_manager::getInstance().make_enemy_stat(inventory_data_, &ability_data_);
    // On failure the old stats, cost and gauge stay as they were.
    if (!composed) return false;
    stat_ = *composed;
    if (const skill_data* skill = learn_skill(stat_, inventory_data_->skill_index)) need_mp(skill->need_mp());
    refresh_mp_gauge();
    return true;
}

bool monster_varid::set_skill_state() {
    if (skill_index() == -1 || !is_skill_cooltime_ok()) return false;
    if (mp() >= need_mp()) return monster::monster::set_skill_state();
    // With 20 mana against a cost of 30 no cast begins; the added wait puts off the next try.
    add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
    return false;
}

bool monster_varid::use_skill() {
    // A cast refused by the base costs no mana and is not announced to the owner.
    if (!monster::monster::use_skill()) return false;
    use_mp(need_mp());
    if (owner()) owner()->dispatch_use_skill(index(), skill_index());
    return true;
}

bool monster_varid::refresh_mp_gauge() {
    // The gauge exists only after init has made it, so an earlier stat reset ends here.
    if (!mp_gauge_) return false;
    mp_gauge_->show();
    return mp_gauge_->set_info(stat_.mp, stat_.max_mp);
}

bool monster_varid::hide_mp_gauge() {
    if (mp_gauge_) mp_gauge_->hide();
    return mp_gauge_ != nullptr;
}

void monster_varid::on_dispose() {
    mp_gauge_.dispose_and_reset();
    // Only the pointer is dropped, since the record belongs to the duel service.
    inventory_data_ = nullptr;
    monster::monster::on_dispose();
}

} // namespace packbound::obj
