#pragma once

#include <algorithm>
#include <optional>

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/my_team/ui/game_obj_my.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/model_game_obj_ghost.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

/// The row of a ghost's look in that table: no index given stands for the arina; an index the table lacks gives none.
template <class Table> auto* ghost_look_row(int in_unit_index, int in_default_index) {
    return Table::getInstance().get_data_using_index(in_unit_index == -1 ? in_default_index : in_unit_index);
}

/// Whose look a black double copies: an enemy-side one an enemy pet's, else a pet's for unit type 1 and the hero's
/// for any other. Without the row of its look there is nothing to load.
inline field_look ghost_look(const unit::unit& in_obj, int in_unit_type, int in_unit_index) {
    if (is_monster_side(in_obj)) {
        const monster_data* const monster = ghost_look_row<monster_table>(in_unit_index, monster_enum::INDEX_PET_ARINA);
        return monster ? field_look{"pet", monster->filename(), model_box::of(monster->base_stat())} : field_look{};
    }
    if (in_unit_type == unit_enum::UNIT_TYPE_PET) {
        const pet_data* const pet = ghost_look_row<pet_table>(in_unit_index, pet_enum::INDEX_ARINA);
        return pet ? field_look{"pet", pet->armature_name_back(), model_box::of(pet->base_stat())} : field_look{};
    }
    return hero_back_look();
}

/// Arina's black double of the hero, a pet or an enemy pet, which draws the enemies onto itself.
template <class Base> class ghost_kind : public Base {
public:
    ghost_kind(int in_id, int in_index, int in_attack, int in_defence, int in_hp,
               const game_obj_additional_info& in_info)
        : Base(in_id, in_index, in_attack, in_defence, in_hp), unit_type_(in_info.look_unit_type),
          unit_index_(in_info.look_unit_index) {}

protected:
    void init() override {
        Base::init();
        this->set_bright(-1);
    }
    /// Its body goes by the unit type it was given, whichever look that type chooses.
    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_ghost>(unit_type_); }
    // The row's file and offsets are ignored. Without the row of its look it loads nothing, and so never acts.
    bool init_armature_set(const std::string&, double, double) override {
        const field_look look = ghost_look(*this, unit_type_, unit_index_);
        if (look.name.empty()) return false;
        this->set_rect(look.box.width, look.box.height);
        return load_field_look(*this->model_, look);
    }
    void onLoadedArmatureSet() override {
        Base::onLoadedArmatureSet();
        if (!this->disposed()) this->reset_opponent_target();
    }
    void on_dispose() override {
        unit_type_ = -1;
        unit_index_ = -1;
        Base::on_dispose();
    }

private:
    int unit_type_ = -1;
    int unit_index_ = -1;
};

/// The hero's double fights for a while, then vanishes.
template <class Base> class ghost_varid_kind : public Base {
public:
    ghost_varid_kind(int in_id, int in_index, int in_attack, int in_defence, int in_hp,
                     const game_obj_additional_info& in_info)
        : Base(in_id, in_index, in_attack, in_defence, in_hp), duration_(std::max(SHORTEST_LIFE, in_info.duration)) {}

protected:
    // Its timer is made and the hero's double turns black before its start-up.
    void init() override {
        timeout_obj_.emplace();
        this->set_bright(-1);
        Base::init();
    }
    engine::ref<unit_model> init_model() const override {
        return engine::make<model_game_obj_ghost>(unit_enum::UNIT_TYPE_HERO);
    }
    // Always the hero's look, whatever the row gives.
    bool init_armature_set(const std::string&, double, double) override {
        const field_look look = ghost_look(*this, unit_enum::UNIT_TYPE_HERO, -1);
        if (look.name.empty()) return false;
        this->set_rect(look.box.width, look.box.height);
        return load_field_look(*this->model_, look);
    }
    void onLoadedArmatureSet() override {
        Base::onLoadedArmatureSet();
        if (!this->disposed() && timeout_obj_)
            after_battle_seconds(*timeout_obj_, duration_, {this, [this] {
                                                                battlefield::make_effect(effect_enum::TYPE_DEAD,
                                                                                         this->x(), this->y());
                                                                this->dead();
                                                            }});
    }
    void on_dispose() override {
        if (timeout_obj_) timeout_obj_->clear_timeout();
        timeout_obj_.reset();
        duration_ = SHORTEST_LIFE;
        Base::on_dispose();
    }

private:
    static constexpr double SHORTEST_LIFE = 1;

    double duration_;
    std::optional<timeout_obj> timeout_obj_;
};

class game_obj_ghost : public ghost_kind<game_obj_my> {
public:
    using ghost_kind::ghost_kind;
};

class game_obj_ghost_varid : public ghost_varid_kind<game_obj_my> {
public:
    using ghost_varid_kind::ghost_varid_kind;
};

} // namespace packbound::obj
