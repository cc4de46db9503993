#pragma once

#include "engine/vexel/container.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound::stages::game::scene {

/// Owns what lives on the field: tombs, fighters, bullets, skill effects and clouds. While it exists, game_manager
/// points at its hero and its lists.
class character_scene : public engine::sprite {
public:
    // Each of these answers false, and does nothing, before the scene is built or after it is gone.

    /// The animation rate of the hero and the pets; monsters keep theirs.
    bool set_fps(double in_fps);
    /// Hides every target marker and makes every unit untouchable, or all but the player's.
    bool reset_touch_point(bool in_is_my_team_touch_enable);

    /// For a fresh run. The field objects are left to the battle's states.
    bool reset();
    /// For the first start of a visit.
    bool start_game();
    /// For the next stage without leaving the field: pets and buffs stay as they are.
    bool start_game_consecutively();

    // One frame of the field, called in this order; each answers what its hero or list answers.
    bool update_hero(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_pet(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_monster(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_my_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_enemy_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    /// False in the modes without the clouds.
    bool update_reward_maker(double in_elapsed_time);
    bool update_reward_ad_maker(double in_elapsed_time);
    bool update_bullet(double in_elapsed_time);
    /// Not part of a frame: the skeletons' clock already moves the skill effects.
    bool update_skill(double in_elapsed_time);
    /// Whether any living fighter plays its skill animation.
    bool is_skill_ing() const;

protected:
    void init() override;
    void on_dispose() override;

public:
    obj::hero::hero* hero() const { return hero_; }
    obj::monster_list* monster_list() const { return monster_list_; }
    obj::pet_list* pet_list() const { return pet_list_; }
    obj::game_obj_list_abstract* my_game_obj_list() const { return my_game_obj_list_; }
    obj::game_obj_list_abstract* enemy_game_obj_list() const { return enemy_game_obj_list_; }
    obj::tomb_list* tomb_list() const { return tomb_list_; }
    obj::bullet_list* bullet_list() const { return bullet_list_; }
    obj::skill_obj_list* skill_obj_list() const { return skill_obj_list_; }
    /// Only the campaign and the infinite bridge have the clouds.
    obj::reward_maker* reward_maker() const { return reward_maker_; }
    obj::reward_ad_maker* reward_ad_maker() const { return reward_ad_maker_; }

private:
    engine::ref<obj::tomb_list> tomb_list_;
    engine::ref<stages::character_layer> character_layer_;
    engine::ref<obj::monster_list> monster_list_;
    engine::ref<obj::pet_list> pet_list_;
    engine::ref<obj::hero::hero> hero_;
    engine::ref<obj::game_obj_list_abstract> my_game_obj_list_;
    engine::ref<obj::game_obj_list_abstract> enemy_game_obj_list_;
    engine::ref<obj::bullet_list> bullet_list_;
    engine::ref<obj::skill_obj_list> skill_obj_list_;
    engine::ref<obj::reward_maker> reward_maker_;
    engine::ref<obj::reward_ad_maker> reward_ad_maker_;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::character_scene;
} // namespace packbound::stages
