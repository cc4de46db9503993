/*
 * Turns an index and a summoner's stats into a field object for the player's or the enemy's side.
 * Behaviour lives in templates laid over a side's base class, so one kind can serve both sides,
 * and small named classes bind a kind to its base and sometimes to a fixed index. Each make
 * refuses an index without a row, then picks the class by index. From then on the object runs
 * through its overrides: reset_stat adds abilities, appear starts timers and redirects opponents,
 * and hurt or a timer can end it.
 */
#include "game/obj/game_obj/ui/game_obj_factory.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_martin_mini.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/hero/body.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/monster/body.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/body.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/battlefield.h"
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
        // Checked before a body is made, so a refusal costs nothing and leaves the model as it
        // was.
        if (!can_init_body(in_unit)) return false;
        kinemo_factory* const factory = &kinemo_factory::getInstance();
        engine::ref<body_unit> made;
        // Only the hero and the monster are named; any other type takes the pet's body. The type
        // must fit the loaded skeleton, which silhouette_kind ensures by taking both from
        // look_type.
        if (unit_type_ == unit_enum::UNIT_TYPE_HERO)
            made = engine::make<hero::body>(get_armature_set(), factory, ani_complete_callback(), false);
        else if (unit_type_ == unit_enum::UNIT_TYPE_MONSTER)
            made = engine::make<monster::body>(get_armature_set(), factory, ani_complete_callback());
        else
            made = engine::make<pet::body>(get_armature_set(), factory, ani_complete_callback());
        return attach_body(std::move(made), in_bone_name, in_texture_name);
    }
    using unit_model::clear;
    // The type comes in only through the constructor, so a cleared model cannot go back to its
    // former look; another double needs a new model.
    bool clear(bool in_is_remove_from_cache) override {
        unit_type_ = unit_enum::UNIT_TYPE_NONE;
        return unit_model::clear(in_is_remove_from_cache);
    }

private:
    int unit_type_;
};

// A tower, which unfolds before it shoots.
template <class Base> class akadi_obj_kind : public Base {
public:
    using Base::Base;

protected:
    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_akadi_obj>(); }
    // Base::appear is left out on purpose of the unfolding: the tower stands idle, plays its ready
    // animation, and the move signal of that step sets it going.
    void appear() override {
        this->set_idle();
        this->ani_ready();
    }
};

// A black double of the hero, a pet or an enemy pet.
template <class Base> class silhouette_kind : public Base {
public:
    using Base::Base;

protected:
    using typename Base::look;

    int look_type() const {
        // The index is tested before the side, so this ghost wears the hero's look on the enemy's
        // side too; the other enemy doubles fall to the next line.
        if (this->index() == game_obj_enum::INDEX_GHOST_VARID) return unit_enum::UNIT_TYPE_HERO;
        if (this->is_monster_side()) return unit_enum::UNIT_TYPE_MONSTER;
        return this->info_.look_unit_type == unit_enum::UNIT_TYPE_PET ? unit_enum::UNIT_TYPE_PET
                                                                      : unit_enum::UNIT_TYPE_HERO;
    }
    // No index given stands for the arina; an index the table lacks gives no look.
    template <class Table> auto* look_row(int in_default_index) const {
        // With -1 the default row is read, while 7 reads row 7. An unknown index is not replaced
        // by the default, so the caller must expect null.
        const int index = this->info_.look_unit_index;
        return Table::getInstance().get_data_using_index(index == -1 ? in_default_index : index);
    }

    void init() override {
        Base::init();
        // A brightness of -1 is what blackens the figure, whichever look it wears.
        this->set_bright(-1);
    }
    // The body class and the skeleton both follow look_type, so neither can be changed alone.
    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_ghost>(look_type()); }
    // The row's file and offsets are ignored. Without the row of its look it loads nothing, and so never acts.
    bool init_armature_set(const std::string&, double, double) override { return this->load_look(choose_look()); }
    // Each branch takes name and box from the same row, so the offsets belong to the figure that
    // is drawn. An enemy double reads the monster table but loads from the pet folder, while the
    // player's pet and the hero use their back views. An empty look stands for a missing row.
    look choose_look() const {
        if (look_type() == unit_enum::UNIT_TYPE_MONSTER) {
            const monster_data* const monster = look_row<monster_table>(monster_enum::INDEX_PET_ARINA);
            return monster ? look{"pet", monster->filename(), model_box::of(monster->base_stat())} : look{};
        }
        if (look_type() == unit_enum::UNIT_TYPE_PET) {
            const pet_data* const pet = look_row<pet_table>(pet_enum::INDEX_ARINA);
            return pet ? look{"pet", pet->armature_name_back(), model_box::of(pet->base_stat())} : look{};
        }
        const outfit::full_set_data* const set = outfit::current_row();
        // Without a current outfit there is no hero's look either, and the double stays unloaded.
        if (!set) return {};
        return {"character",
                set->armature_name_back(),
                {set->offset_x_back(), set->offset_y_back(), set->offset_width_back(), set->offset_height_back()}};
    }
};

// Arina's double draws the enemies onto itself.
template <class Base> class ghost_kind : public silhouette_kind<Base> {
public:
    using silhouette_kind<Base>::silhouette_kind;

protected:
    // After the base step the other side chooses its targets anew, with this double among the
    // first choices.
    void appear() override {
        Base::appear();
        this->reset_opponent_target();
    }
};

// The hero's double fights for a while, then vanishes.
template <class Base> class ghost_varid_kind : public silhouette_kind<Base> {
public:
    using silhouette_kind<Base>::silhouette_kind;

protected:
    static constexpr double SHORTEST_LIFE = 1;

    void appear() override {
        Base::appear();
        // The life is counted from the appearance, not from construction. A duration of 0 or less
        // is raised to 1 second, while 12 stays 12.
        this->after_battle_seconds(std::max(SHORTEST_LIFE, this->info_.duration), {this, &ghost_varid_kind::vanish});
    }
    void vanish() {
        // The puff comes first, while the double is still alive at the spot where it should show.
        this->puff();
        this->dead();
    }
};

// The player's slimes may shock; the enemy's draw all attacks at once.
template <class Base> class slime_kind : public Base {
public:
    using Base::Base;

protected:
    // The shock is added after the base has set the stats, and again at each later reset. If the
    // base finds no row, nothing is added and the failure is passed on.
    bool reset_stat() override {
        if (!Base::reset_stat()) return false;
        const std::optional<ability_stat_data>& shock = this->info_.shock;
        // The optional is tested before it is read. A duration of 2.7 passes and is cut to 2,
        // while 0.9 fails and gives no shock at all.
        if (!this->is_monster_side() && shock && shock->duration() >= 1)
            this->ability_data_.refresh_ability_internal(
                {ability_enum::TYPE_SHOCK, shock->ratio(), shock->probability(), -1, std::trunc(shock->duration())});
        return true;
    }
    void appear() override {
        Base::appear();
        // The player's slimes leave the enemy's present targets alone.
        if (this->is_monster_side()) this->reset_opponent_target();
    }
};

// A decoy that walks up to an opponent and only stands there.
template <class Base> class martin_kind : public Base {
public:
    using Base::Base;

protected:
    // These are battle seconds, so at double speed the decoy lasts 7.5 real seconds.
    static constexpr double LIFE_SECONDS = 15;

    // Whatever the target, no blow is struck and the caller is told that no attack took place.
    bool attack(unit*) override { return false; }
    void appear() override {
        Base::appear();
        // Opponents are redirected at once, and the timer is set last; it ends in dead, with no
        // second puff.
        this->reset_opponent_target();
        this->puff();
        this->after_battle_seconds(LIFE_SECONDS, {this, &unit::dead});
    }
};

// Only the player's archer gains the summoner's damage bonus; on the enemy's side the kind leaves
// the base stats as they are.
template <class Base> class skeleton_archer_kind : public Base {
public:
    using Base::Base;

protected:
    bool reset_stat() override {
        if (!Base::reset_stat()) return false;
        if (!this->is_monster_side()) this->add_damage_ratio(this->info_.damage_add_ratio);
        return true;
    }
};

// Blows up when it is hit, and hurts both sides.
template <class Base> class bomb_kind : public Base {
public:
    using Base::Base;

protected:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override {
        const bool did_hurt = Base::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                         in_dps_buff_type, in_is_enable_reflect);
        // A hit that did no harm, or that left hit points, sets nothing off. The caller gets the
        // base's answer either way, so it learns of the hit but not of the blast.
        if (did_hurt && this->is_dead()) explode();
        return did_hurt;
    }
    // This neither kills the bomb nor checks that it is dead. Both callers see to that first, so
    // the bomb is already dead when the splash goes round.
    void explode() const {
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        util_splash().splash_attack(*this);
    }
};

// A bomb with a fuse that starts when it appears. It inherits the reaction to hits, so a killing
// blow sets it off before the fuse ends.
template <class Base> class bomb_auto_explode_kind : public bomb_kind<Base> {
public:
    using bomb_kind<Base>::bomb_kind;

protected:
    // Given to the timer as it stands, without regard to the battle's speed: at double speed the
    // fuse still burns for 500 real milliseconds.
    static constexpr double FUSE_MS = 500;

    bool reset_stat() override {
        // Base here is the side's class, not bomb_kind; bomb_kind has no reset_stat of its own, so
        // no step is passed over.
        if (!Base::reset_stat()) return false;
        // Unlike the archer's, this bonus is added without asking for the side.
        this->add_damage_ratio(this->info_.damage_add_ratio);
        return true;
    }
    void appear() override {
        Base::appear();
        this->timeout_obj_.set_timeout({this, &bomb_auto_explode_kind::on_fuse_end}, FUSE_MS);
    }
    void on_fuse_end() {
        // A bomb killed by a hit has already exploded in hurt; without this test the running fuse
        // would set off a second blast.
        if (this->is_dead()) return;
        this->dead();
        this->explode();
    }
};

// A kind made for one row only: its index is fixed.
template <class Kind, int Index> class of_index : public Kind {
public:
    // Members of a template are built only when used, so a Kind that lacks the constructor with
    // the extra info still fits as long as its makers call this one.
    of_index(int in_id, int in_attack, int in_defence, int in_hp) : Kind(in_id, Index, in_attack, in_defence, in_hp) {}
    of_index(int in_id, int in_attack, int in_defence, int in_hp, const game_obj_additional_info& in_info)
        : Kind(in_id, Index, in_attack, in_defence, in_hp, in_info) {}
};

// The base is taken as variable arguments because its template list may hold commas, which the
// preprocessor would otherwise split. The alias gives that base a plain name, through which its
// constructors are inherited.
#define PACKBOUND_KIND(name, ...)                                                                                      \
    using name##_base = __VA_ARGS__;                                                                                   \
    class name : public name##_base {                                                                                  \
    public:                                                                                                            \
        using name##_base::name##_base;                                                                                \
    }

// The player's side: the base, the objects whose skeletons lie in the monster folder, and the kinds over them.
PACKBOUND_KIND(game_obj_akadi_obj, akadi_obj_kind<game_obj_my>);
PACKBOUND_KIND(game_obj_ghost, ghost_kind<game_obj_my>);
// One class serves both of the player's slimes, so the index is passed in to tell their rows
// apart.
PACKBOUND_KIND(game_obj_slime, slime_kind<game_obj_my>);
PACKBOUND_KIND(game_obj_ghost_varid, ghost_varid_kind<game_obj_my>);
PACKBOUND_KIND(game_obj_martin, martin_kind<game_obj_my_monster>);
// The fixed index lies outermost, so the constructor takes no index but still hands the extra info
// down to the archer.
PACKBOUND_KIND(game_obj_skeleton_archer,
               of_index<skeleton_archer_kind<game_obj_my_monster>, game_obj_enum::INDEX_SKELETON_ARCHER>);
PACKBOUND_KIND(game_obj_judice, of_index<game_obj_my_monster, game_obj_enum::INDEX_JUDICE>);

// The enemy's side.
PACKBOUND_KIND(game_obj_monster_akadi_obj, akadi_obj_kind<game_obj_monster>);
PACKBOUND_KIND(game_obj_monster_ghost, ghost_kind<game_obj_monster>);
// Here each slime has a class of its own with its index built in, so the two must be made by
// separate cases.
PACKBOUND_KIND(game_obj_monster_slime, of_index<slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME>);
PACKBOUND_KIND(game_obj_monster_slime_red, of_index<slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME_RED>);
PACKBOUND_KIND(game_obj_monster_martin_mini, martin_mini_kind<game_obj_monster>);
PACKBOUND_KIND(game_obj_monster_martin, martin_kind<game_obj_monster>);
PACKBOUND_KIND(game_obj_monster_skeleton, of_index<game_obj_monster, game_obj_enum::INDEX_SKELETON>);
PACKBOUND_KIND(game_obj_monster_skeleton_archer,
               of_index<skeleton_archer_kind<game_obj_monster>, game_obj_enum::INDEX_SKELETON_ARCHER>);
PACKBOUND_KIND(game_obj_monster_bomb, of_index<bomb_kind<game_obj_monster>, game_obj_enum::INDEX_BOMB>);
// The index is fixed around the whole bomb, and the constructor with the extra info is the one
// used, since the damage bonus comes from there.
PACKBOUND_KIND(game_obj_monster_bomb_auto_explode,
               of_index<bomb_auto_explode_kind<game_obj_monster>, game_obj_enum::INDEX_BOMB_AUTO_EXPLODE>);
// Varid's ghost on the enemy side: the row draws nothing of its own, so it takes the hero's silhouette.
PACKBOUND_KIND(game_obj_monster_ghost_varid, silhouette_kind<game_obj_monster>);

#undef PACKBOUND_KIND

} // namespace

// Makes the player's objects. The caller gets a reference to an object that is constructed but not
// yet set up; init does that later. A null result means that the index has no row.
engine::ref<game_obj> game_obj_factory_my::make(int in_id, int in_index, const summoner_stat& in_stat,
                                                const game_obj_additional_info& in_info) const {
    using namespace game_obj_enum;
    // The row serves only as proof that the index is known; the object looks it up again by
    // itself.
    const game_obj_data* const row = game_obj_table::getInstance().get_data_using_index(in_index);
    if (!row) return nullptr;
    switch (in_index) {
    case INDEX_AKADI_OBJ_RIGHT:
    case INDEX_AKADI_OBJ_LEFT:
        return engine::make<game_obj_akadi_obj>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    // The extra info goes along because the ghost reads from it whose look to wear.
    case INDEX_GHOST:
        return engine::make<game_obj_ghost>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp, in_info);
    case INDEX_SLIME:
    case INDEX_SLIME_RED:
        return engine::make<game_obj_slime>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp, in_info);
    case INDEX_MARTIN_MINI:
        return engine::make<game_obj_martin_mini>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp,
                                                  in_info);
    case INDEX_MARTIN:
        return engine::make<game_obj_martin>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_SKELETON:
        return engine::make<game_obj_my_monster>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_SKELETON_ARCHER:
        // No index is passed, as the class carries its own; an extra number here would shift the
        // stats by one place.
        return engine::make<game_obj_skeleton_archer>(in_id, in_stat.attack, in_stat.defence, in_stat.hp, in_info);
    case INDEX_GHOST_VARID:
        return engine::make<game_obj_ghost_varid>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp,
                                                  in_info);
    case INDEX_JUDICE: return engine::make<game_obj_judice>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    // An index with a row but no case becomes a plain object of this side. That includes both
    // bombs, which have cases only on the enemy's side.
    default: return engine::make<game_obj_my>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    }
}

// The enemy's counterpart, with the same null answer for an index without a row. Its cases differ
// from the player's, so a new kind has to be entered in each switch that should know it.
engine::ref<game_obj> game_obj_factory_monster::make(int in_id, int in_index, const summoner_stat& in_stat,
                                                     const game_obj_additional_info& in_info) const {
    using namespace game_obj_enum;
    const game_obj_data* const row = game_obj_table::getInstance().get_data_using_index(in_index);
    if (!row) return nullptr;
    switch (in_index) {
    case INDEX_AKADI_OBJ_RIGHT:
    case INDEX_AKADI_OBJ_LEFT:
        return engine::make<game_obj_monster_akadi_obj>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_GHOST:
        return engine::make<game_obj_monster_ghost>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp,
                                                    in_info);
    // The extra info is not passed on, and the kind would not use its shock on this side anyway.
    case INDEX_SLIME: return engine::make<game_obj_monster_slime>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_SLIME_RED:
        return engine::make<game_obj_monster_slime_red>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_MARTIN_MINI:
        return engine::make<game_obj_monster_martin_mini>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp,
                                                          in_info);
    case INDEX_MARTIN:
        return engine::make<game_obj_monster_martin>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_SKELETON:
        return engine::make<game_obj_monster_skeleton>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_SKELETON_ARCHER:
        // Made without the extra info, since the archer's bonus is for the player's side only.
        return engine::make<game_obj_monster_skeleton_archer>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    case INDEX_GHOST_VARID:
        // This one is a bare silhouette: unlike the player's, it has no timer, so the duration in
        // the info does not end it.
        return engine::make<game_obj_monster_ghost_varid>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp,
                                                          in_info);
    case INDEX_BOMB: return engine::make<game_obj_monster_bomb>(in_id, in_stat.attack, in_stat.defence, in_stat.hp);
    // The info must go along here, for the bomb takes its damage bonus from it at each reset of
    // the stats.
    case INDEX_BOMB_AUTO_EXPLODE:
        return engine::make<game_obj_monster_bomb_auto_explode>(in_id, in_stat.attack, in_stat.defence, in_stat.hp,
                                                                in_info);
    // An index without a case still gives a plain enemy object; INDEX_JUDICE ends up here, as it
    // is named only on the player's side.
    default: return engine::make<game_obj_monster>(in_id, in_index, in_stat.attack, in_stat.defence, in_stat.hp);
    }
}

} // namespace packbound::obj
