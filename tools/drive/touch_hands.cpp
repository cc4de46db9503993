/*
 * Carries out errands by tapping what is on the screen. An errand opens its popup through way_,
 * finds its targets among the drawn nodes with sight, taps them, and ends in go_back, which clears
 * the screens and hands on the result. A button or popup awaited through way_ that never comes
 * throws, so false stands for a deck row that was not found, a slot that is refused, or a manager
 * that reports the errand as not done.
 */
#include "tools/drive/touch_hands.h"

#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popups/deck_detail/deck_card.h"
#include "tools/drive/grid_lookup.h"

namespace packbound::drive {
namespace {

using logic::deck::data::deck_data;
using logic::deck::info::deck_info_manager;
// A piece's cell in a bag's grid.
using piece_cell = contents::character_manage::inventory::inven::equipment::list::contents::contents_normal;

constexpr double SLIDE_SECONDS = 1.5;
// The owned decks' tabs, by type of deck.
constexpr int DECK_TABS[] = {lang_enum::ITEM_GOODS, lang_enum::PET, lang_enum::TXT_EQUIPMENT, lang_enum::DECK_BOSS};

// Both members are a snapshot: place does not follow a widget that moves later, and the widget is
// only borrowed from the display tree.
template <class Widget> struct sighting {
    const Widget* widget;
    engine::point place;
};

// The widgets of a class that show, in drawing order, each with the middle of the first thing that it draws.
template <class Widget> std::vector<sighting<Widget>> sight(const driver& in_game) {
    std::vector<sighting<Widget>> found;
    for (const engine::shown_node& shown : in_game.nodes()) {
        // A drawn node may lie deep inside the widget, so the walk climbs through its parents and
        // tests each for the class. Comparing with the last entry alone relies on a widget's nodes
        // being drawn one after another: three pictures of one button then give one sighting,
        // placed at the first.
        for (const engine::display_object* above = shown.node; above; above = above->parent()) {
            const auto* const widget = dynamic_cast<const Widget*>(above);
            if (widget && (found.empty() || found.back().widget != widget))
                found.push_back({widget, shown.box.center()});
        }
    }
    return found;
}

} // namespace

bool touch_hands::pick_card() {
    enter_card_library("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    way_.press(lang_text(lang_enum::CARD_PICK_1));
    way_.await_popup(popup_enums::POPUP_CARD_PICK);
    return go_back(true);
}

bool touch_hands::buy_deck(int in_deck) {
    enter_card_library("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    if (!tap_deck_row(in_deck)) return go_back(false);
    way_.await_popup(popup_enums::POPUP_DECK_DETAIL);
    // The last button in drawing order lies topmost, so any drawn beneath the detail popup are
    // passed over.
    game_.tap(sight<buy_btn>(game_).back().place);
    way_.await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE);
    return go_back(true);
}

bool touch_hands::complete_deck(int in_deck) {
    const deck_data& deck = *logic::deck::data::local_data::getInstance().get_data_using_index(in_deck);
    enter_card_library("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    way_.press(lang_text(lang_enum::DECK_HAVE));
    // Unlike way_.press, this tries once and goes on when it finds nothing. The deck's type
    // indexes the table, so it must lie between 0 and 3.
    game_.press(lang_text(DECK_TABS[deck.type()]));
    if (!tap_deck_row(in_deck)) return go_back(false);
    game_.run(SLIDE_SECONDS);

    const auto cards = sight<ui::popups::deck_detail::deck_card_have>(game_);
    for (std::size_t at = 0; at < cards.size(); ++at) {
        // The drawn cards and card_index_vec must keep the same order, as the position alone links
        // them. With three cards of which the second is already in, only the first and third are
        // tapped.
        if (!deck_info_manager::getInstance().get_item(in_deck)->is_equipped_card(deck.card_index_vec()[at]))
            game_.tap(cards[at].place);
    }
    game_.run(SLIDE_SECONDS);
    way_.press(lang_text(lang_enum::REWARD_TAKE));
    game_.run(SLIDE_SECONDS);
    // The manager decides, not the taps, and it is asked before go_back closes the screens.
    return go_back(deck_info_manager::getInstance().is_complete(in_deck));
}

bool touch_hands::wear(const gear_slot& in_place, int in_inventory_index) {
    using namespace contents::character_manage;
    using logic::equipment::equipment_enum;
    // Refused before a screen opens, so there is nothing to close.
    if (in_place.slot == equipment_enum::TYPE_ACCESSORY2) return false;
    const bool is_hero = in_place.unit_type == obj::unit_enum::UNIT_TYPE_HERO;
    way_.press("menu/inventory");
    way_.await_popup(popup_enums::POPUP_CHARACTER_MANAGE);
    // The hero needs no press. A pet with slot index 2 needs three, since index 0 is already one
    // step away from the hero.
    for (int left = is_hero ? 0 : obj::pet_info_manager::getInstance().get_slot_index(in_place.unit_index) + 1;
         left > 0; --left) {
        way_.press("btn_arrow_left"); // the topmost one is mirrored, and leads right
        game_.run(SLIDE_SECONDS);
    }
    game_.tap(game_.find_all("inventory_icon_equipment").front().box.center());
    game_.run(wayfinder::FADE_SECONDS);
    if (is_hero) game_.press(equipment_enum::str_equipment(in_place.slot));
    game_.run(wayfinder::FADE_SECONDS);

    // The cells are listed once, but the grid is read anew after each tap, because only the
    // selection tells which piece a cell holds. Without a match EQUIP is never pressed, and the
    // manager's answer below still gives the result.
    for (const sighting<piece_cell>& cell : sight<piece_cell>(game_)) {
        game_.tap(cell.place);
        const stat_obj_info* const selected = grid_lookup::selected_item(*sight<item_grid>(game_).front().widget);
        if (!selected || selected->inventory_index() != in_inventory_index) continue;
        way_.press(lang_text(lang_enum::EQUIP));
        break;
    }
    return go_back(logic::equipment::equipment_manager::getInstance().is_equipped(in_inventory_index));
}

void touch_hands::enter_card_library(const char* in_door, unsigned in_popup) {
    way_.press("menu/card");
    way_.await_popup(popup_enums::POPUP_DECK_HOME);
    way_.press(in_door);
    way_.await_popup(in_popup);
}

bool touch_hands::tap_deck_row(int in_deck) {
    game_.run(wayfinder::GLANCE_SECONDS);
    // Only rows that are drawn at this moment can be found; for any other deck the result is false
    // and nothing is tapped.
    for (const auto& row : sight<list_row<const deck_data*>>(game_)) {
        if (row.widget->info()->index() != in_deck) continue;
        game_.tap(row.place);
        return true;
    }
    return false;
}

bool touch_hands::go_back(bool in_is_done) {
    way_.settle();
    return in_is_done;
}

} // namespace packbound::drive
