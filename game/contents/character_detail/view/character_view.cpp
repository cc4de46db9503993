/*
 * Puts one duel fighter on a grey stage, either the player's hero or the opponent. A refresh runs
 * from the view through the land to the figure holder, which swaps the figure; the land then shows
 * the marks, and the view sends its event before the land's general refresh. The opponent's name
 * and data are read from the duel manager at each refresh. The holder and the land each make a
 * grey filter of their own and drop it on disposal.
 */
#include "game/contents/character_detail/view/character_view.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/util_image.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/monster/ui/type/varid/monster_varid.h"
#include "game/obj/unit/unit.h"
#include "game/sound/sound_manager.h"

namespace packbound::contents::character_detail::view {
namespace {

constexpr engine::rect NAME_BOX{-150, 8, 300, 36};
constexpr double NAME_SIZE = 28;
constexpr theme::color NAME_COLOR = 0xFF0000;

} // namespace

namespace land_obj {

land_obj_hero::land_obj_hero(const engine::texture_atlas* /*in_atlas*/, layer_land* in_owner) : hero_marks(in_owner) {
    // The touch handlers pass menu icon numbers to the base, which has mark numbers of its own, so
    // the build stops if the two numberings drift apart.
    static_assert(MARK_HERO == menu_icon::menu_icon::MENU_ICON_HERO_STAT &&
                  MARK_SKILL == menu_icon::menu_icon::MENU_ICON_SKILL &&
                  MARK_INVENTORY == menu_icon::menu_icon::MENU_ICON_INVENTORY);
    // Made one after the other: the hero's ring, the skill, the equipment.
    auto hero = engine::make<menu_icon::menu_icon_hero>();
    // The skill and the equipment get a touch callback; the ring above is made without one.
    auto skill = engine::make<menu_icon::menu_icon_skill>(engine::callback<>{this, &land_obj_hero::on_touch_skill});
    auto inventory =
        engine::make<menu_icon::menu_icon_inventory>(engine::callback<>{this, &land_obj_hero::on_touch_inventory});
    lay_detail_marks(std::move(hero), std::move(skill), std::move(inventory));
}

} // namespace land_obj

// The old figure goes and the name changes before the new figure is made, so a false answer leaves
// the holder without a fighter.
bool character::refresh(bool in_is_hero) {
    auto& duel = logic::pvp_hero::pvp_hero_manager::getInstance();
    // The name stands under the opponent alone.
    set_name(in_is_hero ? std::string{} : duel.enemy_name());
    // The fighter shown before goes first, then the new one stands behind the name; the duel's hero wears the duel
    // loadout.
    unit_.dispose_and_reset();
    engine::ref<obj::unit::unit> figure;
    if (in_is_hero)
        figure = engine::make<obj::hero::hero>(true);
    else
        figure = obj::monster_factory().make(-1, obj::monster_enum::INDEX_VARID, duel.enemy_data().lv,
                                             obj::monster_enum::TYPE_NORMAL, nullptr, &duel.enemy_data());
    if (!figure) return false;
    // Taking the name's own index moves the name one place up: with the name at 0, the figure gets
    // 0 and the name 1.
    add_child_at(figure.get(), child_index(txt_name_));
    unit_ = figure;
    // The cast, not in_is_hero, picks the branch, because the gauge is hidden through the concrete
    // kind. An opponent that is no monster_varid passes through unchanged here.
    if (auto* const hero = dynamic_cast<obj::hero::hero*>(unit_.get())) {
        hero->hide_mp_gauge();
        hero->show_front();
    } else {
        if (auto* const opponent = dynamic_cast<obj::monster_varid*>(unit_.get())) opponent->hide_mp_gauge();
    }
    // Every fighter stands in grey.
    unit_->set_filter(gray_filter_);
    unit_->hide_hp_gauge();
    unit_->remove_touch_event();
    unit_->set_position(0, 0);
    return true;
}

character::character() {
    hear_touch_began(*this, [] {
        // The character management screen listens to the same event and ignores one without a
        // unit, so this touch does not switch its parts.
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, std::nullopt);
        play_click();
    });
    // Has to exist before the first refresh, which hands this one filter to each figure in turn.
    gray_filter_ = logic::util::util_image::make_gray_filter_vexel();
    txt_name_ = ui_util::init_text(this, NAME_BOX.x, NAME_BOX.y, NAME_BOX.width, NAME_BOX.height, NAME_SIZE, NAME_COLOR,
                                   font_finder::title_font_vexel(), text_align_enum::CENTER);
    txt_name_->set_visible(false);
}

// The unit is let go before the filter it was given, and the base comes last.
void character::on_dispose() {
    unit_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    gray_filter_.reset();
    figure_holder::on_dispose();
}

void character::set_name(const std::string& in_name) {
    txt_name_->set_text(in_name);
    txt_name_->set_visible(!in_name.empty());
}

layer_land::layer_land(const engine::texture_atlas* in_atlas) {
    gray_filter_ = logic::util::util_image::make_gray_filter_vexel();
    // The marks' maker captures this land because the marks take it as their owner; the figure's
    // maker needs nothing. The filter is an argument here, so it is made first.
    build(
        in_atlas, gray_filter_, [this, in_atlas] { return engine::make<land_obj::land_obj_hero>(in_atlas, this); },
        [] { return engine::make<character>(); });
}

// Here the base goes first, unlike in the character, since build gave it the filter.
void layer_land::on_dispose() {
    detail_land::on_dispose();
    gray_filter_.reset();
}

bool layer_land::refresh_character_hero(bool in_is_hero) {
    if (!character_->refresh(in_is_hero)) return false;
    land_obj_hero_->show();
    return true;
}

character_view::character_view(const engine::texture_atlas* in_atlas)
    : detail_view(engine::make<layer_land>(in_atlas)) {}

bool character_view::refresh(bool in_is_hero) {
    layer_land_->refresh_character_hero(in_is_hero);
    dispatch_event(EVENT_SHOW_HERO_INFO);
    layer_land_->refresh();
    return true;
}

} // namespace packbound::contents::character_detail::view
