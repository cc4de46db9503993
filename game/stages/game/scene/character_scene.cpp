/*
 * Builds the battlefield's units and lists, lends them to `game_manager`, and passes resets and
 * frame updates on to them. Everything is made in one step on first joining the screen, so a set
 * `hero_` stands for the whole set, and the methods that touch several members test it alone.
 * Frame updates test their own member instead, since the reward makers exist in two game types
 * only. Disposal undoes the build and takes the pointers back from the manager.
 */
#include "game/stages/game/scene/character_scene.h"

#include "game/logic/game/game_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/monster/ui/game_obj_list_monster.h"
#include "game/obj/game_obj/my_team/ui/game_obj_list_my.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"
#include "game/obj/reward_maker/reward_maker.h"
#include "game/obj/skill_obj/skill_obj_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/character/character_layer.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

// The field's lists come when the scene first joins the screen, and are published as they stand.
void character_scene::init() {
    kit::on_first_joining(this, {this, [this] {
                                     game_manager& game = game_manager::getInstance();
                                     tomb_list_ = add_child(engine::make<obj::tomb_list>().get());
                                     character_layer_ = add_child(engine::make<stages::character_layer>().get());
                                     // The lists are handed the character layer when they are
                                     // made, so the layer has to exist before them. Unlike the
                                     // tombs and bullets, they are not added as children of this
                                     // scene.
                                     monster_list_ = engine::make<obj::monster_list>(character_layer_);
                                     pet_list_ = engine::make<obj::pet_list>(character_layer_, true);
                                     // The hero is a child of the character layer, not of the
                                     // scene, and `hero_` keeps a reference to it as well.
                                     hero_ = character_layer_->add_child(
                                         engine::make<obj::hero::hero>(game.is_game_type_pvp()).get());
                                     my_game_obj_list_ = engine::make<obj::game_obj_list_my>(character_layer_);
                                     enemy_game_obj_list_ = engine::make<obj::game_obj_list_monster>(character_layer_);
                                     bullet_list_ = add_child(engine::make<obj::bullet_list>().get());
                                     skill_obj_list_ = add_child(engine::make<obj::skill_obj_list>().get());
                                     // In other game types both reward makers stay null, which is
                                     // why later code tests them separately from `hero_`.
                                     if (game.game_type() == game_enum::GAME_TYPE_NORMAL ||
                                         game.game_type() == game_enum::GAME_TYPE_INFINITE_DUNGEON) {
                                         reward_maker_ = add_child(engine::make<obj::reward_maker>().get());
                                         reward_ad_maker_ = add_child(engine::make<obj::reward_ad_maker>().get());
                                     }

                                     // Published last, when the hero and the lists are complete,
                                     // so the manager does not point at a half-built field.
                                     game.hero = hero_;
                                     game.pet_list = pet_list_;
                                     game.monster_list = monster_list_;
                                     game.my_game_obj_list = my_game_obj_list_;
                                     game.monster_game_obj_list = enemy_game_obj_list_;
                                 }});
}

void character_scene::on_dispose() {
    // The fighters and their lists go first, then the tombs, the clouds, what flies and the depth layer.
    // Each goes with its member, so that the scene answers false from here on.
    if (hero_) {
        hero_ = kit::clear(hero_);
        // Each list is emptied while its member still refers to it; the next line gives the member
        // up.
        monster_list_->clear();
        monster_list_ = kit::clear(monster_list_);
        pet_list_->clear();
        pet_list_ = kit::clear(pet_list_);
        my_game_obj_list_->clear();
        my_game_obj_list_ = kit::clear(my_game_obj_list_);
        enemy_game_obj_list_->clear();
        enemy_game_obj_list_ = kit::clear(enemy_game_obj_list_);
        tomb_list_ = kit::clear(tomb_list_);
        reward_maker_ = kit::clear(reward_maker_);
        reward_ad_maker_ = kit::clear(reward_ad_maker_);
        bullet_list_ = kit::clear(bullet_list_);
        skill_obj_list_ = kit::clear(skill_obj_list_);
        // Goes after the hero and the lists that were built on it.
        character_layer_ = kit::clear(character_layer_);
    }
    game_manager& game = game_manager::getInstance();
    // Stands outside the test above, so it also runs for a scene that was never built. During the
    // clearing itself the manager's pointers are still set.
    game.hero = nullptr;
    game.pet_list = nullptr;
    game.monster_list = nullptr;
    game.my_game_obj_list = nullptr;
    game.monster_game_obj_list = nullptr;
    sprite::on_dispose();
}

bool character_scene::set_fps(double in_fps) {
    if (!hero_) return false;
    hero_->set_fps(in_fps);
    // Needs no test of its own: the pets are made in the same step as the hero.
    pet_list_->set_fps(in_fps);
    return true;
}

bool character_scene::reset_touch_point(bool in_is_my_team_touch_enable) {
    if (!hero_) return false;
    monster_list_->set_visible_touch_point(false, true, -1);
    pet_list_->set_visible_touch_point(false, true);
    hero_->set_visible_select(false, true);
    if (!in_is_my_team_touch_enable) return true;
    // Comes after the calls that clear the markers and touches, so that the hero and the pets end
    // up touchable while the monsters do not.
    hero_->set_touchable(true);
    pet_list_->set_touch(true);
    return true;
}

// Covers the tombs, skill effects and character layer too, which `start_game` leaves alone. Buffs
// are not reset by a separate call here, as they are there.
bool character_scene::reset() {
    if (!hero_) return false;
    hero_->reset();
    pet_list_->reset();
    monster_list_->reset();
    tomb_list_->reset();
    bullet_list_->reset();
    skill_obj_list_->reset();
    character_layer_->reset();
    if (reward_maker_) reward_maker_->reset();
    if (reward_ad_maker_) reward_ad_maker_->reset();
    return true;
}

bool character_scene::start_game() {
    if (!hero_) return false;
    hero_->reset();
    hero_->reset_buff();
    monster_list_->clear_items(false);
    bullet_list_->reset();
    // Outside player-versus-player the pets are refreshed for the new visit; in that mode they
    // stay as they are.
    if (!game_manager::getInstance().is_game_type_pvp()) pet_list_->refresh(true, true, false);
    return true;
}

// Unlike `start_game`, clears the tombs and the clouds left from the last stage, and neither
// resets the buffs nor refreshes the pets.
bool character_scene::start_game_consecutively() {
    if (!hero_) return false;
    monster_list_->clear_items(false);
    tomb_list_->reset();
    hero_->reset();
    bullet_list_->reset();
    if (reward_maker_) reward_maker_->reset();
    if (reward_ad_maker_) reward_ad_maker_->reset();
    return true;
}

// False has two meanings here: there is no hero, or the hero's own update answered false. The
// updates below work the same way with their lists.
bool character_scene::update_hero(double in_elapsed_time, bool in_need_update_cooltime) {
    return hero_ && hero_->update(in_elapsed_time, in_need_update_cooltime);
}
bool character_scene::update_pet(double in_elapsed_time, bool in_need_update_cooltime) {
    return pet_list_ && pet_list_->update(in_elapsed_time, in_need_update_cooltime);
}
bool character_scene::update_monster(double in_elapsed_time, bool in_need_update_cooltime) {
    return monster_list_ && monster_list_->update(in_elapsed_time, in_need_update_cooltime);
}
bool character_scene::update_my_game_obj(double in_elapsed_time, bool in_need_update_cooltime) {
    return my_game_obj_list_ && my_game_obj_list_->update(in_elapsed_time, in_need_update_cooltime);
}
bool character_scene::update_enemy_game_obj(double in_elapsed_time, bool in_need_update_cooltime) {
    return enemy_game_obj_list_ && enemy_game_obj_list_->update(in_elapsed_time, in_need_update_cooltime);
}
bool character_scene::update_reward_maker(double in_elapsed_time) {
    return reward_maker_ && reward_maker_->update(in_elapsed_time);
}
bool character_scene::update_reward_ad_maker(double in_elapsed_time) {
    return reward_ad_maker_ && reward_ad_maker_->update(in_elapsed_time);
}
bool character_scene::update_bullet(double in_elapsed_time) {
    return bullet_list_ && bullet_list_->update(in_elapsed_time);
}

bool character_scene::update_skill(double in_elapsed_time) {
    return skill_obj_list_ && skill_obj_list_->update(in_elapsed_time);
}

bool character_scene::is_skill_ing() const {
    const auto is_casting = [](const obj::unit::unit& in_unit) {
        // A unit that died in the middle of its skill animation does not count, so a corpse cannot
        // hold up a caller waiting for skills to end.
        return !in_unit.is_dead() && in_unit.is_skill_ani_ing();
    };
    // The test of `hero_` comes first because it also guards the two lists dereferenced after it.
    // The search stops at the first caster: hero, then pets, then monsters. Field objects are not
    // asked.
    return hero_ && (is_casting(*hero_) || find_unit(*pet_list_, is_casting) || find_unit(*monster_list_, is_casting));
}

} // namespace packbound::stages::game::scene
