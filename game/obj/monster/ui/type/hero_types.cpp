#include "game/obj/monster/ui/type/hero_types.h"

#include <array>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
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
#include "game/obj/unit/model/body_hero_type.h"
#include "game/obj/unit/model/unit_model.h"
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

/// Rows of the equipment table, in the order in which they are put on.
using costume = std::array<int, 3>;
constexpr costume DROY_COSTUME{146, 147, 306};
constexpr costume ROI_COSTUME{213, 297, 299};

using logic::equipment::base_data::equipment_base_data;
/// The designs of a figure's weapon, shield and armour, in that order; null for none.
using designs = std::array<const equipment_base_data*, 3>;

/// The head that goes with a dress; empty leaves the head as the dress has it.
using head_rule = std::string_view (*)(int in_dress_index);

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

const equipment_base_data* design_of(const unit_inventory_data::equipment_info* in_piece) {
    return in_piece ? in_piece->base_data() : nullptr;
}

const equipment_base_data* design_of(int in_equipment_index) {
    using namespace logic::equipment;
    const auto* piece = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    return piece ? base_data::local_data::getInstance().get_data_using_index(piece->base_index()) : nullptr;
}

designs designs_of(const unit_inventory_data& in_loadout) {
    return {design_of(in_loadout.equipment_info_weapon), design_of(in_loadout.equipment_info_shield),
            design_of(in_loadout.equipment_info_armor)};
}

designs designs_of(const costume& in_costume) {
    return {design_of(in_costume[0]), design_of(in_costume[1]), design_of(in_costume[2])};
}

const unit_inventory_data& keeper_loadout() {
    return infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
}

/// A body of the hero's build on an enemy: the bare look, then its pieces; a missing one is skipped.
class body_dressed : public body_hero_type {
public:
    using body_hero_type::body_hero_type;

protected:
    bool wear(const designs& in_designs) {
        reset_texture();
        for (const equipment_base_data* design : in_designs) refresh_equipment_internal(design);
        return true;
    }
};

/// A body that also puts on the head its armour calls for.
class body_headed : public body_dressed {
public:
    body_headed(armature_set* in_set, kinemo_factory* in_factory,
                engine::callback<const std::string&> in_on_ani_complete, head_rule in_head)
        : body_dressed(in_set, in_factory, std::move(in_on_ani_complete)), head_(in_head) {}

    bool set_equip(const logic::dress::dress_data* in_dress) override {
        if (!body_dressed::set_equip(in_dress)) return false;
        if (const std::string_view head = head_(in_dress->index()); !head.empty())
            set_equip_internal2(hero_enum::BONE_TYPE_HEAD, head);
        return true;
    }

private:
    head_rule head_;
};

/// The duel opponent's body, dressed by its fighter in the loadout's weapon, shield and armour.
class body_varid : public body_dressed {
public:
    body_varid(armature_set* in_set, kinemo_factory* in_factory,
               engine::callback<const std::string&> in_on_ani_complete)
        : body_dressed(in_set, in_factory, std::move(in_on_ani_complete)) {
        ani_idle();
    }

    bool reset_equip(const unit_inventory_data* in_loadout) override {
        return in_loadout && wear(designs_of(*in_loadout));
    }
};

/// The keeper's body, in the bridge's record, with the head its armour calls for.
class body_rebirth_keeper : public body_headed {
public:
    body_rebirth_keeper(armature_set* in_set, kinemo_factory* in_factory,
                        engine::callback<const std::string&> in_on_ani_complete)
        : body_headed(in_set, in_factory, std::move(in_on_ani_complete), keeper_head) {
        reset_equip(&keeper_loadout());
        ani_idle();
    }

    bool reset_equip(const unit_inventory_data* in_loadout) override {
        return in_loadout && wear(designs_of(*in_loadout));
    }
};

/// A body in one costume for life; the loadout is ignored.
template <const costume& Costume, head_rule Head> class body_costumed : public body_headed {
public:
    body_costumed(armature_set* in_set, kinemo_factory* in_factory,
                  engine::callback<const std::string&> in_on_ani_complete)
        : body_headed(in_set, in_factory, std::move(in_on_ani_complete), Head) {
        reset_equip(nullptr);
        ani_idle();
    }

    bool reset_equip(const unit_inventory_data*) override { return wear(designs_of(Costume)); }
};

class body_droy : public body_costumed<DROY_COSTUME, droy_head> {
public:
    using body_costumed::body_costumed;
};

class body_roi : public body_costumed<ROI_COSTUME, roi_head> {
public:
    using body_costumed::body_costumed;
};

/// A figure that makes its own body of the hero's build.
template <class Body> class unit_model_of : public unit_model {
public:
    bool init_body(unit* in_unit, std::string_view in_bone_name = {}, std::string_view in_texture_name = {}) override {
        if (!can_init_body(in_unit)) return false;
        return attach_body(
            engine::make<Body>(get_armature_set(), &kinemo_factory::getInstance(), ani_complete_callback()),
            in_bone_name, in_texture_name);
    }
};

class unit_model_varid : public unit_model_of<body_varid> {};
class unit_model_rebirth_keeper : public unit_model_of<body_rebirth_keeper> {};
class unit_model_droy : public unit_model_of<body_droy> {};
class unit_model_roi : public unit_model_of<body_roi> {};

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

engine::ref<unit_model> monster_varid::init_model() const { return engine::make<unit_model_varid>(); }

void monster_varid::on_loaded_armature_set() {
    monster::on_loaded_armature_set();
    model_->reset_equip(inventory_data_ ? &*inventory_data_ : nullptr);
}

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
