/*
 * Builds the keeper's stage in layers: the view makes the land, and the land makes the marks and
 * the figure's holder through two factories. A refresh runs down the same path and replaces the
 * figure with one made from the bridge's keeper record, so that record must be filled first.
 */
#include "game/ui/popups/rebirth_keeper_detail/view/keeper_view.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/type/rebirth_keeper/monster_rebirth_keeper.h"
#include "game/obj/unit/unit_enum.h"
#include "game/sound/sound_manager.h"

namespace packbound::ui::popups::rebirth_keeper_detail::view {
namespace land_obj {

land_obj_hero::land_obj_hero(layer_land* in_owner) : hero_marks(in_owner) {
    // Touches report MENU_ICON numbers while the marks' base uses MARK numbers; should the two
    // sets drift apart, the build stops here instead of a touch choosing the wrong part.
    static_assert(MARK_HERO == menu_icon::menu_icon::MENU_ICON_HERO_STAT &&
                  MARK_SKILL == menu_icon::menu_icon::MENU_ICON_SKILL &&
                  MARK_INVENTORY == menu_icon::menu_icon::MENU_ICON_INVENTORY);
    // Made one after the other: the hero's ring, the skill, the equipment.
    auto hero = engine::make<menu_icon::menu_icon_hero>();
    auto skill = engine::make<menu_icon::menu_icon_skill>(engine::callback<>{this, &land_obj_hero::on_touch_skill});
    auto inventory =
        engine::make<menu_icon::menu_icon_inventory>(engine::callback<>{this, &land_obj_hero::on_touch_inventory});
    // Separate locals fix the order of making; built inside this argument list, the three could be
    // made in any order.
    lay_detail_marks(std::move(hero), std::move(skill), std::move(inventory));
}

} // namespace land_obj

namespace {

/// The id of the keeper that this view only shows.
constexpr int KEEPER_ID = 99;

} // namespace

character::character() {
    // The listener sits on the holder, not on the figure, so it is added once and outlasts every
    // figure that refresh replaces.
    hear_touch_began(*this, [] {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, std::nullopt);
        play_click();
    });
}

void character::on_dispose() {
    unit_.dispose_and_reset();
    figure_holder::on_dispose();
}

bool character::refresh() {
    // The old figure goes first, so a failed make leaves the holder empty and two keepers never
    // stand together.
    unit_.dispose_and_reset();
    // The bridge holds its keeper's record from the start and fills it for a floor; the keeper stands at its level.
    const obj::unit_inventory_data& record =
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
    unit_ = add_child(
        engine::make<obj::monster_rebirth_keeper>(KEEPER_ID, record.lv, obj::monster_enum::TYPE_NORMAL, nullptr));
    if (!unit_) return false;
    unit_->set_position(0, 0);
    unit_->remove_touch_event();
    unit_->hide_hp_gauge();
    // The figure stays touchable without its own touch event, so that a touch on it can reach the
    // holder's listener.
    unit_->set_touchable(true);
    return true;
}

layer_land::layer_land(const engine::texture_atlas* in_atlas) {
    build(
        in_atlas, std::nullopt, [this] { return engine::make<land_obj::land_obj_hero>(this); },
        [] { return engine::make<character>(); });
}

bool layer_land::refresh_character_hero() {
    // Without a figure the marks are not shown by this call.
    if (!character_->refresh()) return false;
    land_obj_hero_->show();
    return true;
}

character_view::character_view(const engine::texture_atlas* in_atlas)
    : detail_view(engine::make<layer_land>(in_atlas)) {}

bool character_view::refresh() {
    // The result is not used: the event and the land's refresh follow even when no figure was
    // made. The figure comes before the event, so listeners already find the new one.
    layer_land_->refresh_character_hero();
    dispatch_event(EVENT_SHOW_HERO_INFO);
    layer_land_->refresh();
    return true;
}

} // namespace packbound::ui::popups::rebirth_keeper_detail::view
