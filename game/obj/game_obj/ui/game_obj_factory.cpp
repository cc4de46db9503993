#include "game/obj/game_obj/ui/game_obj_factory.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/hero/body.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/monster/body.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/body.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model_martin_mini.h"
#include "game/obj/unit/util/util_splash.h"

namespace packbound::obj {
namespace {

// The tower's figure, which asks it to move once it has unfolded.
class model_game_obj_akadi_obj : public unit_model {
public:
    model_game_obj_akadi_obj() : unit_model(STEPS) {}

private:
    static constexpr ani_step STEPS[] = {
        {unit_enum::ANI_NAME_READY, ani_kind::other, ani_step::HOLD, ani_signal::move}};
};

// A ghost's figure, whose body goes by the look it copies rather than by its fighter.
class model_game_obj_ghost : public unit_model {
public:
    explicit model_game_obj_ghost(int in_unit_type) : unit_type_(in_unit_type) {}

    bool init_body(unit* in_unit, std::string_view in_bone_name = {}, std::string_view in_texture_name = {}) override {
        if (!can_init_body(in_unit)) return false;
        kinemo_factory* const factory = &kinemo_factory::getInstance();
        engine::ref<body_unit> made;
        if (unit_type_ == unit_enum::UNIT_TYPE_HERO)
            made = engine::make<hero::body>(get_armature_set(), factory, ani_complete_callback(), false);
        else if (unit_type_ == unit_enum::UNIT_TYPE_MONSTER)
            made = engine::make<monster::body>(get_armature_set(), factory, ani_complete_callback());
        else
            made = engine::make<pet::body>(get_armature_set(), factory, ani_complete_callback());
        return attach_body(std::move(made), in_bone_name, in_texture_name);
    }
    using unit_model::clear;
    bool clear(bool in_is_remove_from_cache) override {
        unit_type_ = unit_enum::UNIT_TYPE_NONE;
        return unit_model::clear(in_is_remove_from_cache);
    }

private:
    int unit_type_;
};

// A tower, which unfolds before it shoots.
class akadi_obj_kind : public game_obj {
    using game_obj::game_obj;

    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_akadi_obj>(); }
    void appear() override {
        set_idle();
        ani_ready();
    }
};

// A black double of the hero, a pet or an enemy pet.
class silhouette_kind : public game_obj {
    using game_obj::game_obj;

    int look_type() const {
        if (index() == game_obj_enum::INDEX_GHOST_VARID) return unit_enum::UNIT_TYPE_HERO;
        if (is_monster_side()) return unit_enum::UNIT_TYPE_MONSTER;
        return summons_.info.look_unit_type == unit_enum::UNIT_TYPE_PET ? unit_enum::UNIT_TYPE_PET
                                                                        : unit_enum::UNIT_TYPE_HERO;
    }
    // No index given stands for the arina; an index the table lacks gives no look.
    template <class Table> auto* look_row(int in_default_index) const {
        const int index = summons_.info.look_unit_index;
        return Table::getInstance().get_data_using_index(index == -1 ? in_default_index : index);
    }

    void init() override {
        game_obj::init();
        set_bright(-1);
    }
    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_ghost>(look_type()); }
    // Without the row of its look it loads nothing, and so never acts.
    look choose_look() const override {
        if (look_type() == unit_enum::UNIT_TYPE_MONSTER) {
            const monster_data* const monster = look_row<monster_table>(monster_enum::INDEX_PET_ARINA);
            return monster ? look{"pet", monster->filename(), model_box::of(monster->base_stat())} : look{};
        }
        if (look_type() == unit_enum::UNIT_TYPE_PET) {
            const pet_data* const pet = look_row<pet_table>(pet_enum::INDEX_ARINA);
            return pet ? look{"pet", pet->armature_name_back, model_box::of(pet->base_stat)} : look{};
        }
        const outfit::full_set_data* const set = outfit::current_row();
        if (!set) return {};
        return {"character",
                set->armature_name_back,
                {set->offset_x_back, set->offset_y_back, set->offset_width_back, set->offset_height_back}};
    }
};

// Arina's double draws the enemies onto itself.
class ghost_kind : public silhouette_kind {
    using silhouette_kind::silhouette_kind;

    void appear() override {
        game_obj::appear();
        reset_opponent_target();
    }
};

// The hero's double fights for a while, then vanishes.
class ghost_varid_kind : public silhouette_kind {
    using silhouette_kind::silhouette_kind;
    static constexpr double SHORTEST_LIFE = 1;

    void appear() override {
        game_obj::appear();
        after_battle_seconds(std::max(SHORTEST_LIFE, summons_.info.duration), {this, &ghost_varid_kind::vanish});
    }
    void vanish() {
        puff();
        dead();
    }
};

// The player's slimes may shock; the enemy's draw all attacks at once.
class slime_kind : public game_obj {
    using game_obj::game_obj;

    void init() override {
        game_obj::init();
        const std::optional<ability_stat_data>& shock = summons_.info.shock;
        if (!is_monster_side() && shock && shock->duration() >= 1)
            ability_data_.refresh_ability_internal(
                {ability_enum::TYPE_SHOCK, shock->ratio(), shock->probability(), -1, std::trunc(shock->duration())});
    }
    void appear() override {
        game_obj::appear();
        if (is_monster_side()) reset_opponent_target();
    }
};

// Crouches, runs at an opponent and bursts on its first hit.
class martin_mini_kind : public game_obj {
public:
    explicit martin_mini_kind(const summons& in_summons)
        : game_obj(in_summons), first_target_(in_summons.info.target) {}

private:
    static constexpr double CROUCH_SECONDS = 0.6;
    static constexpr int LEAST_ATTACK = 10;

    bool is_martin_mini() const override { return true; }
    engine::ref<unit_model> init_model() const override { return engine::make<unit_model_martin_mini>(); }
    bool reset_stat() override {
        game_obj::reset_stat();
        if (stat_.attack() == 0) stat_.set_origin_attack(LEAST_ATTACK);
        return true;
    }
    void appear() override {
        puff();
        game_obj::appear();
        const unit* const target = first_target_;
        if (target && !target->is_dead() && (is_monster_side() ? !target->is_monster_side() : target->is_monster()))
            set_attack_target(target);
    }
    bool start_move() override {
        if (is_dead()) return false;
        model_->start_ani(unit_model_martin_mini::ANI_RUN_READY);
        after_battle_seconds(CROUCH_SECONDS, {this, &game_obj::set_move});
        return true;
    }
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override {
        const bool did_hit = game_obj::attack_internal(in_need_remove_target, in_skill_index);
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        dead();
        return did_hit;
    }

    engine::weak<unit> first_target_;
};

// A decoy that walks up to an opponent and only stands there.
class martin_kind : public game_obj {
    using game_obj::game_obj;
    static constexpr double LIFE_SECONDS = 15;

    bool attack(unit*) override { return false; }
    void appear() override {
        game_obj::appear();
        reset_opponent_target();
        puff();
        after_battle_seconds(LIFE_SECONDS, {this, &unit::dead});
    }
};

class skeleton_archer_kind : public game_obj {
    using game_obj::game_obj;

    void init() override {
        game_obj::init();
        if (!is_monster_side()) add_damage_ratio(summons_.info.damage_add_ratio);
    }
};

// Blows up when it is hit, and hurts both sides.
class bomb_kind : public game_obj {
public:
    using game_obj::game_obj;

protected:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override {
        const bool did_hurt = game_obj::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                             in_dps_buff_type, in_is_enable_reflect);
        if (did_hurt && is_dead()) explode();
        return did_hurt;
    }
    void explode() const {
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        util_splash().splash_attack(*this);
    }
};

class bomb_auto_explode_kind : public bomb_kind {
    using bomb_kind::bomb_kind;
    static constexpr double FUSE_MS = 500;

    void appear() override {
        add_damage_ratio(summons_.info.damage_add_ratio);
        game_obj::appear();
        timeout_obj_.set_timeout({this, &bomb_auto_explode_kind::on_fuse_end}, FUSE_MS);
    }
    void on_fuse_end() {
        if (is_dead()) return;
        dead();
        explode();
    }
};

// The classes of each side. Each fixes its side; the kinds above hold what they do.
template <class Kind, bool IsMonsterSide> class sided : public Kind {
public:
    sided(int in_id, const game_obj_data& in_row, const summoner_stat& in_stat,
          const game_obj_additional_info& in_info = {})
        : Kind(summons{in_id, &in_row, IsMonsterSide, in_stat, in_info}) {}
};

#define PACKBOUND_SIDED(name, kind, side)                                                                              \
    class name : public sided<kind, side> {                                                                            \
    public:                                                                                                            \
        using sided::sided;                                                                                            \
    }

PACKBOUND_SIDED(game_obj_my, game_obj, false);
PACKBOUND_SIDED(game_obj_akadi_obj, akadi_obj_kind, false);
PACKBOUND_SIDED(game_obj_ghost, ghost_kind, false);
PACKBOUND_SIDED(game_obj_slime, slime_kind, false);
PACKBOUND_SIDED(game_obj_martin_mini, martin_mini_kind, false);
PACKBOUND_SIDED(game_obj_martin, martin_kind, false);
PACKBOUND_SIDED(game_obj_my_monster, game_obj, false);
PACKBOUND_SIDED(game_obj_skeleton_archer, skeleton_archer_kind, false);
PACKBOUND_SIDED(game_obj_ghost_varid, ghost_varid_kind, false);
PACKBOUND_SIDED(game_obj_judice, game_obj, false);

PACKBOUND_SIDED(game_obj_monster, game_obj, true);
PACKBOUND_SIDED(game_obj_monster_akadi_obj, akadi_obj_kind, true);
PACKBOUND_SIDED(game_obj_monster_ghost, ghost_kind, true);
PACKBOUND_SIDED(game_obj_monster_slime, slime_kind, true);
PACKBOUND_SIDED(game_obj_monster_slime_red, slime_kind, true);
PACKBOUND_SIDED(game_obj_monster_martin_mini, martin_mini_kind, true);
PACKBOUND_SIDED(game_obj_monster_martin, martin_kind, true);
PACKBOUND_SIDED(game_obj_monster_skeleton, game_obj, true);
PACKBOUND_SIDED(game_obj_monster_skeleton_archer, skeleton_archer_kind, true);
PACKBOUND_SIDED(game_obj_monster_bomb, bomb_kind, true);
PACKBOUND_SIDED(game_obj_monster_bomb_auto_explode, bomb_auto_explode_kind, true);
// Varid's ghost on the enemy side: the row draws nothing of its own, so it takes the hero's silhouette.
PACKBOUND_SIDED(game_obj_monster_ghost_varid, silhouette_kind, true);

#undef PACKBOUND_SIDED

} // namespace

engine::ref<game_obj> game_obj_factory_my::make(int in_id, int in_index, const summoner_stat& in_stat,
                                                const game_obj_additional_info& in_info) const {
    using namespace game_obj_enum;
    const game_obj_data* const row = game_obj_table::getInstance().get_data_using_index(in_index);
    if (!row) return nullptr;
    switch (in_index) {
    case INDEX_AKADI_OBJ_RIGHT:
    case INDEX_AKADI_OBJ_LEFT: return engine::make<game_obj_akadi_obj>(in_id, *row, in_stat);
    case INDEX_GHOST: return engine::make<game_obj_ghost>(in_id, *row, in_stat, in_info);
    case INDEX_SLIME:
    case INDEX_SLIME_RED: return engine::make<game_obj_slime>(in_id, *row, in_stat, in_info);
    case INDEX_MARTIN_MINI: return engine::make<game_obj_martin_mini>(in_id, *row, in_stat, in_info);
    case INDEX_MARTIN: return engine::make<game_obj_martin>(in_id, *row, in_stat);
    case INDEX_SKELETON: return engine::make<game_obj_my_monster>(in_id, *row, in_stat);
    case INDEX_SKELETON_ARCHER: return engine::make<game_obj_skeleton_archer>(in_id, *row, in_stat, in_info);
    case INDEX_GHOST_VARID: return engine::make<game_obj_ghost_varid>(in_id, *row, in_stat, in_info);
    case INDEX_JUDICE: return engine::make<game_obj_judice>(in_id, *row, in_stat);
    default: return engine::make<game_obj_my>(in_id, *row, in_stat);
    }
}

engine::ref<game_obj> game_obj_factory_monster::make(int in_id, int in_index, const summoner_stat& in_stat,
                                                     const game_obj_additional_info& in_info) const {
    using namespace game_obj_enum;
    const game_obj_data* const row = game_obj_table::getInstance().get_data_using_index(in_index);
    if (!row) return nullptr;
    switch (in_index) {
    case INDEX_AKADI_OBJ_RIGHT:
    case INDEX_AKADI_OBJ_LEFT: return engine::make<game_obj_monster_akadi_obj>(in_id, *row, in_stat);
    case INDEX_GHOST: return engine::make<game_obj_monster_ghost>(in_id, *row, in_stat, in_info);
    case INDEX_SLIME: return engine::make<game_obj_monster_slime>(in_id, *row, in_stat);
    case INDEX_SLIME_RED: return engine::make<game_obj_monster_slime_red>(in_id, *row, in_stat);
    case INDEX_MARTIN_MINI: return engine::make<game_obj_monster_martin_mini>(in_id, *row, in_stat, in_info);
    case INDEX_MARTIN: return engine::make<game_obj_monster_martin>(in_id, *row, in_stat);
    case INDEX_SKELETON: return engine::make<game_obj_monster_skeleton>(in_id, *row, in_stat);
    case INDEX_SKELETON_ARCHER: return engine::make<game_obj_monster_skeleton_archer>(in_id, *row, in_stat);
    case INDEX_GHOST_VARID: return engine::make<game_obj_monster_ghost_varid>(in_id, *row, in_stat, in_info);
    case INDEX_BOMB: return engine::make<game_obj_monster_bomb>(in_id, *row, in_stat);
    case INDEX_BOMB_AUTO_EXPLODE:
        return engine::make<game_obj_monster_bomb_auto_explode>(in_id, *row, in_stat, in_info);
    default: return engine::make<game_obj_monster>(in_id, *row, in_stat);
    }
}

} // namespace packbound::obj
