/*
 * Keeps one unit of the field selected for a lobby and brings the unit's pose, the stats panel,
 * the pet arrows and the dark layer in line with it. Touches arrive in select, which lets the old
 * selection go through unselect before it takes the new one; on_change_pet feeds the same path
 * when the arrows swap a pet. The selection is held by reference, so copies of a picker share it
 * and it must outlive them all. With duel sides set, select branches to show_duellist instead.
 */
#include "game/ui/widgets/team_picker.h"

#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui {

void set_team_touchable(bool in_touchable, bool in_with_reserve) {
    const game_manager& game = game_manager::getInstance();
    if (game.hero) game.hero->set_touchable(in_touchable);
    if (!game.pet_list) return;
    game.pet_list->set_touch(in_touchable);
    // Without the reserve its touch setting is left as it was, not switched off.
    if (in_with_reserve) game.pet_list->set_touch_sub(in_touchable);
}

team_picker::team_picker(engine::display_object* in_lobby, stages::world::ui::stat::stat* in_stat,
                         selection& io_selected, popups::boss_dungeon_lobby::pet_arrow* in_pet_arrow,
                         std::optional<double> in_stat_lift)
    : stat_(in_stat), selected_(io_selected), stat_lift_(in_stat_lift), pet_arrow_(in_pet_arrow), lobby_(in_lobby) {}

// Drops the lobby's listeners before adding one, so that repeated calls do not stack up and one
// change is not handled twice. The listener's copy is taken here, so show_accepted_arrows has to
// be called before this to have an effect on pets that the arrows bring in.
void team_picker::listen_to_arrows(bool in_listen) {
    using popups::boss_dungeon_lobby::pet_arrow;
    popups::boss_dungeon_lobby::pet_arrow* const arrows = pet_arrow_.get();
    if (!arrows || !lobby_) return;
    arrows->remove_event_listeners(lobby_.get());
    if (in_listen)
        // The lobby may make its picker for the one call, so the listener keeps a picker of its own.
        arrows->add_event_listener(pet_arrow::EVENT_CHANGE_PET, {lobby_.get(), [picker = *this](int in_pet) mutable {
                                                                     picker.on_change_pet(in_pet);
                                                                 }});
}

// A duel has no pets to exchange, so no arrows.
team_picker::team_picker(stages::world::ui::stat::stat* in_stat, selection& io_selected, const duel_sides& in_duel)
    : stat_(in_stat), selected_(io_selected), duel_(in_duel) {}

void team_picker::select(obj::unit::unit* in_unit) {
    if (!in_unit) return;
    const bool is_hero = in_unit == game_manager::getInstance().hero.get();
    if (in_unit == selected_.unit.get()) {
        if (duel_) return (void)logic::pvp_hero::pvp_hero_manager::getInstance().show_character_detail(is_hero);
        obj::hero_manager::getInstance().show_manage_popup(is_hero, is_hero ? -1 : in_unit->index());
        return;
    }
    // The dark layer and the panel stay up, since the new selection is about to use them.
    unselect(false);
    if (duel_) {
        if (!show_duellist(in_unit)) return;
        selected_ = {in_unit, true};
        game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
        return;
    }
    in_unit->show_front();
    in_unit->set_visible_circle(true);
    selected_ = {in_unit, true};
    if (in_unit == game_manager::getInstance().hero.get()) {
        stat_->refresh_hero(logic::dress::full_set::full_set_manager::getInstance().current_full_set_index());
        stat_->show();
    } else {
        stat_->refresh_pet(in_unit->index());
        // select_unit stands before the flag on purpose of order: the arrows learn of each
        // selected pet and its place, while the flag decides only about the additional show.
        // Swapped, lobbies without the flag would leave the arrows uninformed.
        if (pet_arrow_ && pet_arrow_->select_unit(in_unit->index(), in_unit->center_x(), in_unit->center_y()) &&
            shows_accepted_arrows_)
            pet_arrow_->show();
    }
    // Takes the parent's offset out of the panel's y: a unit at 500 with a lift of 120 and a
    // parent at 80 gives 500 - 120 - 80 = 300.
    if (stat_lift_ && stat_->parent()) stat_->set_y(in_unit->y() - *stat_lift_ - stat_->parent()->y());
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
}

void team_picker::unselect(bool in_hide_dark_layer) {
    // Without a selection the field and the panel are left as they are.
    if (!selected_.is_held) return;
    // The unit can be gone while the selection is still held; then only the turning back is
    // skipped, and the arrows and the panel are still dealt with.
    if (obj::unit::unit* const unit = selected_.unit.get()) {
        unit->show_back();
        unit->set_visible_circle(false);
    }
    selected_ = {};
    if (pet_arrow_) pet_arrow_->hide();
    if (!in_hide_dark_layer) return;
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
    stat_->hide();
}

bool team_picker::show_duellist(obj::unit::unit* in_unit) {
    const bool is_hero = in_unit == game_manager::getInstance().hero.get();
    if (!is_hero && !is_monster(*in_unit)) return false;
    // The hero turns to the viewer; the opponent already faces it.
    if (is_hero) in_unit->show_front();
    stat_->refresh_using_stat(in_unit->lv(), &in_unit->stat());
    stat_->color(is_hero ? duel_->hero_color : duel_->enemy_color);
    stat_->set_y(is_hero ? duel_->hero_y : duel_->enemy_y);
    stat_->show();
    return true;
}

void team_picker::on_change_pet(int in_pet_index) {
    const obj::pet_list* const field = game_manager::getInstance().pet_list.get();
    if (in_pet_index < 0 || !field) return;
    obj::unit::unit* const joined = field->get_pet(in_pet_index)
                                        ? static_cast<obj::unit::unit*>(field->get_pet(in_pet_index))
                                        : static_cast<obj::unit::unit*>(field->get_sub_pet(in_pet_index));
    if (!joined) return;
    // The replaced pet has left the field already, so its selection ends without touching the field.
    selected_.unit = nullptr;
    // is_held is still true here, so the unselect within select hides the arrows of the replaced
    // pet before the new one is set up.
    select(joined);
}

} // namespace packbound::ui
