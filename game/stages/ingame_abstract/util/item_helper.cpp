/*
 * Uses potions along two paths that both end in spend. A touched mp potion is applied to the hero
 * at once, while the other three items are stored as the selected index until use_item receives a
 * unit to apply them to. The selection lives in the stage's game data, where -1 means none, so it
 * links the two calls without any state in the helper itself.
 */
#include "game/stages/ingame_abstract/util/item_helper.h"

#include "engine/runtime/numbers.h"
#include "game/obj/buff/buff_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages {
namespace {

using item_enum = obj::item_enum;

constexpr obj::skill_effect_data INVINCIBILITY{obj::skill_enum::INDEX_SHIELD, 10, 1, 1, obj::buff_enum::TYPE_SHIELD, 0};

// Checked at both ends: touch_item refuses other items with it, and use_item tests the stored
// index again, which turns away a call made without a selection.
bool needs_target(int in_item_index) {
    return in_item_index == item_enum::TYPE_HP_POTION || in_item_index == item_enum::TYPE_RECOVER_STATUS ||
           in_item_index == item_enum::TYPE_INVINCIBLE;
}

int restored_share(int in_item_index, int in_maximum) {
    // The ratio is a share of the maximum: 0.3 of 252 is 75.6, which is rounded to 76.
    return engine::to_int(engine::round(in_maximum * obj::item_manager::getInstance().get_ratio(in_item_index, 0)));
}

// The steps every use shares: the animation, one item less, the bell and the button's cooltime.
void spend(stage_ingame_abstract* in_stage, int in_item_index, obj::unit::unit* in_target) {
    in_target->item_use_ani(in_item_index);
    obj::item_manager::getInstance().use_item(in_item_index);
    sound_manager::getInstance().play_effect(sound_enum::SOUND_POTION);
    // A stage without a potion row still spends the item; only the button's update falls away.
    if (game_ui::potion* const row = in_stage->potion()) {
        row->start_cooltime(in_item_index, 0);
        row->refresh_item(in_item_index, true);
    }
}

void use_mp_potion(stage_ingame_abstract* in_stage) {
    obj::hero::hero* const hero = in_stage->hero();
    // Without its row the potion restores nothing (its ratio reads -1).
    if (!hero || obj::item_manager::getInstance().get_ratio(item_enum::TYPE_MP_POTION, 0) < 0) return;
    // When add_mp reports false the potion is kept, because spend is reached only after mp was
    // really added.
    if (!hero->add_mp(restored_share(item_enum::TYPE_MP_POTION, hero->max_mp()))) {
        // The touch has greyed the other potions and left the team untouchable: give them back.
        in_stage->controller()->reset_touch_point(true, true);
        return;
    }
    spend(in_stage, item_enum::TYPE_MP_POTION, hero);
    in_stage->controller()->reset_touch_point(true, true);
    in_stage->game_data_abstract()->select_item_index = -1;
}

} // namespace

bool item_helper::touch_item(int in_item_index) {
    if (!stage_) return false;
    // Comes before the state check, so even a touch that is refused below has reset the touch
    // points.
    stage_->controller()->reset_touch_point(false, false);
    if (!stage_->brain()->is_use_obj_state()) return false;
    if (in_item_index == item_enum::TYPE_MP_POTION) {
        use_mp_potion(stage_);
        // True means that the touch was handled, not that a potion was spent.
        return true;
    }
    if (!needs_target(in_item_index)) return false;

    stage_->game_data_abstract()->select_item_index = in_item_index;
    stage_->reward_list()->set_touchable(false);
    if (stage_->potion_select()) stage_->potion_select()->refresh();
    // Only the picker takes the choice: every unit's marker is hidden and no unit takes a touch.
    if (stage_->pet_list()) stage_->pet_list()->set_visible_touch_point(false, true);
    if (stage_->hero()) stage_->hero()->set_visible_select(false, true);
    if (stage_->monster_list()) stage_->monster_list()->set_visible_touch_point(false, true, -1);
    stage_->controller()->set_ready_state();
    return true;
}

bool item_helper::use_item(obj::unit::unit* in_target) {
    if (!stage_) return false;
    const int item_index = stage_->game_data_abstract()->select_item_index;
    // A refused target returns before the selection is reset, so the item stays selected and
    // another unit can still be tried.
    if (!in_target || in_target->is_dead() || is_monster(*in_target) || !needs_target(item_index)) return false;

    if (item_index == item_enum::TYPE_RECOVER_STATUS) in_target->recover_status();
    if (item_index == item_enum::TYPE_INVINCIBLE) in_target->do_skill_effect(INVINCIBILITY);
    // Only the hp potion can come to nothing: if add_hp reports false, the item is kept but the
    // selection still ends. The other two are spent whenever they get this far, and add_hp is not
    // called for them.
    if (item_index != item_enum::TYPE_HP_POTION ||
        in_target->add_hp(restored_share(item_index, in_target->stat().max_hp)))
        spend(stage_, item_index, in_target);
    stage_->game_data_abstract()->select_item_index = -1;
    return true;
}

} // namespace packbound::stages
