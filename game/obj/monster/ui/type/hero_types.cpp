#include "game/obj/monster/ui/type/hero_types.h"

#include <array>

#include "game/logic/dress/dress_data.h"
#include "game/logic/dress/dress_enum.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/hero_enum.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/logic/data/monster_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/model/unit_model_hero_type.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

namespace dress_enum = logic::dress::dress_enum;
using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_manager;

constexpr int DEFAULT_SKILL_COOLTIME = 20;
constexpr double MP_GAUGE_BELOW_HP_GAUGE = 9;
constexpr int MARTIN_BOMB_LEVELS_BELOW = 20;
constexpr double MARTIN_BOMB_BESIDE = 150;
constexpr double MARTIN_BOMB_ABOVE = 100;

/// Rows of the equipment table, in the order in which they are put on; -1 stands for none.
using costume = std::array<int, 3>;
constexpr costume NO_COSTUME{-1, -1, -1};
constexpr costume DROY_COSTUME{146, 147, 306};
constexpr costume ROI_COSTUME{213, 297, 299};

/// The head that goes with a dress; empty leaves the head as the dress has it.
using head_rule = std::string_view (*)(int in_dress_index);

std::string_view usual_head(int) { return {}; }
std::string_view droy_head(int in_dress_index) { return dress_enum::is_armor(in_dress_index) ? "h8_r" : ""; }
std::string_view roi_head(int in_dress_index) { return dress_enum::is_armor(in_dress_index) ? "h5_r" : ""; }

std::string_view keeper_head(int in_dress_index) {
    switch (in_dress_index) {
    case dress_enum::INDEX_ARMOR_DRAGON: return "h4_r";
    case dress_enum::INDEX_ARMOR_BLOOD: return "h3_r";
    case dress_enum::INDEX_ARMOR_WOOD: return "h2_r";
    default: return {};
    }
}

costume costume_of(const unit_inventory_data& in_loadout) {
    const auto row_of = [](const unit_inventory_data::equipment_info* in_piece) {
        return in_piece ? in_piece->equipment_index() : -1;
    };
    return {row_of(in_loadout.equipment_info_weapon), row_of(in_loadout.equipment_info_shield),
            row_of(in_loadout.equipment_info_armor)};
}

int dress_index_of(int in_equipment_index) {
    using namespace logic::equipment;
    const auto* piece = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    const auto* design =
        piece ? base_data::local_data::getInstance().get_data_using_index(piece->base_index()) : nullptr;
    return design ? design->dress_index() : -1;
}

/// A figure in one costume for life.
class unit_model_costumed : public unit_model_hero_type {
public:
    unit_model_costumed(const costume& in_costume, head_rule in_head) : costume_(in_costume), head_(in_head) {}

    bool reset_equip() override {
        if (!reset_texture()) return false;
        for (const int equipment_index : costume_) wear_dress(dress_index_of(equipment_index));
        return true;
    }

    bool set_equip(const logic::dress::dress_data& in_dress) override {
        if (!unit_model_hero_type::set_equip(in_dress)) return false;
        if (const std::string_view head = head_(in_dress.index); !head.empty())
            set_bone_texture(hero_enum::BONE_TYPE_HEAD, head);
        return true;
    }

private:
    costume costume_;
    head_rule head_;
};

const unit_inventory_data& keeper_loadout() {
    return infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
}

/// The duel opponent's figure, in the weapon, shield and armour of its loadout.
class unit_model_varid : public unit_model_costumed {
public:
    explicit unit_model_varid(const std::optional<unit_inventory_data>& in_loadout)
        : unit_model_costumed(in_loadout ? costume_of(*in_loadout) : NO_COSTUME, usual_head) {}
};

/// The keeper's figure, in the bridge's record, with the head its armour calls for.
class unit_model_rebirth_keeper : public unit_model_costumed {
public:
    unit_model_rebirth_keeper() : unit_model_costumed(costume_of(keeper_loadout()), keeper_head) {}
};

class unit_model_droy : public unit_model_costumed {
public:
    unit_model_droy() : unit_model_costumed(DROY_COSTUME, droy_head) {}
};

class unit_model_roi : public unit_model_costumed {
public:
    unit_model_roi() : unit_model_costumed(ROI_COSTUME, roi_head) {}
};

} // namespace

const skill_data* monster_hero_type::learn_skill(int in_skill_index) {
    const skill_data* skill = util_skill::get_skill(in_skill_index);
    if (!skill) return nullptr;
    stat_.skill_index = skill->index();
    stat_.skill_duration = skill->duration();
    stat_.skill_cooltime = skill->cooltime() >= 1 ? skill->cooltime() : DEFAULT_SKILL_COOLTIME;
    stat_.skill_probability = skill->probability() > 0 ? skill->probability() : 1;
    stat_.skill_ratio = skill->ratio() > 0 ? skill->ratio() : 1;
    return skill;
}

void monster_hero_type::reset_equipment_sub() {
    equipment_sub_list_->reset();
    set_equipment_sub_list_pos(-row()->base_stat().offset_x, -height());
}

monster_varid::monster_varid(const monster_args& in_args) : monster_hero_type(in_args) {
    if (in_args.inventory) inventory_data_ = *in_args.inventory;
}

engine::ref<unit_model> monster_varid::init_model() const { return engine::make<unit_model_varid>(inventory_data_); }

void monster_varid::init() {
    monster::init();
    ui_->init_mp_gauge(MP_GAUGE_BELOW_HP_GAUGE);
    refresh_mp_gauge();

    if (!inventory_data_) return;
    reset_equipment_sub();
    for (const int slot : unit_inventory_data::SLOTS)
        refresh_equipment_sub_using_equipment(inventory_data_->get_equipment_info(slot));
    reset_equipment_sub_cooltime();
}

bool monster_varid::reset() {
    if (!monster::reset()) return false;
    ability_cooltime_add();
    return true;
}

bool monster_varid::reset_stat() {
    if (!inventory_data_) return false;
    const auto composed = hero_manager::getInstance().make_loadout_stat(*inventory_data_, &ability_data_);
    if (!composed) return false;
    stat_ = *composed;
    if (const skill_data* skill = learn_skill(inventory_data_->skill_index); skill && skill->need_mp() >= 0)
        need_mp_ = skill->need_mp();
    refresh_mp_gauge();
    return true;
}

bool monster_varid::set_skill_state() {
    if (skill_index() == -1 || !is_skill_cooltime_ok()) return false;
    if (mp() >= need_mp_) return monster::set_skill_state();
    add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
    return false;
}

bool monster_varid::use_skill() {
    if (!monster::use_skill()) return false;
    use_mp(need_mp_);
    if (owner()) owner()->dispatch_use_skill(index(), skill_index());
    return true;
}

engine::ref<unit_model> monster_rebirth_keeper::init_model() const { return engine::make<unit_model_rebirth_keeper>(); }

void monster_rebirth_keeper::init_data(const std::string&, int in_name_sub_type) {
    monster::init_data(infinite_bridge_info_manager::getInstance().rebirth_keeper_name(), in_name_sub_type);
}

bool monster_rebirth_keeper::reset_stat() {
    infinite_bridge_manager::getInstance().reset_rebirth_keeper_stat(lv(), stat_);
    learn_skill(keeper_loadout().skill_index);
    return true;
}

engine::ref<unit_model> monster_droy::init_model() const { return engine::make<unit_model_droy>(); }

void monster_droy::init() {
    monster::init();
    refresh_stone_using_dress_index(dress_enum::INDEX_ARMOR_LAVA);
}

engine::ref<unit_model> monster_roi::init_model() const { return engine::make<unit_model_roi>(); }

bool monster_roi::reset() {
    if (!monster::reset()) return false;
    reset_equipment_sub();
    equipment_sub_list_->add_item_using_index(equipment_sub_enum::INDEX_MARTIN_BALL_BOSS);
    reset_equipment_sub_cooltime();
    return true;
}

bool monster_roi::use_skill() {
    if (is_dead() || !owner() || owner()->is_exist_monster(monster_enum::INDEX_MARTIN_BOMB)) return false;
    for (const double beside : {-MARTIN_BOMB_BESIDE, MARTIN_BOMB_BESIDE})
        owner()->make_item(monster_enum::INDEX_MARTIN_BOMB, lv() - MARTIN_BOMB_LEVELS_BELOW, monster_enum::TYPE_NORMAL,
                           center_x() + beside, origin_y() - MARTIN_BOMB_ABOVE);
    return true;
}

bool monster_varid::refresh_mp_gauge() { return ui_->refresh_mp_gauge(stat_.mp, stat_.max_mp); }

} // namespace packbound::obj
