#include "game/ui/popups/deck_manage/deck_manage.h"

#include "game/logic/deck/deck_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popups/deck_manage/deck_parts.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_manage {
namespace {

constexpr engine::point TAB_PLACE{36, 28};
constexpr icon_tab::look TAB_LOOK{.selected = 0x00CCCC, .normal = theme::WHITE};
/// The screen below stays in view behind the panel.
constexpr double BACKDROP_ALPHA = 0.1;
/// The panel stands a little below the screen's centre.
constexpr double DROP = 20;

} // namespace

deck_manage::deck_manage() : popup_with(true, true, BACKDROP_ALPHA) {}

void deck_manage::init_contents() {
    // The tabs name the two parts; the panel has no title of its own. The close button follows the tabs, and the parts
    // come last, above both.
    builds_close_later_ = true;
    init_tabbed_bg(
        {}, {{"menu_shop", lang_text(lang_enum::DECK_BUY2)}, {"menu_inventory", lang_text(lang_enum::DECK_HAVE)}},
        TAB_LOOK, TAB_PLACE);
    add_panel_close();
    add_part(engine::make<deck_shop>(atlas_));
    add_part(engine::make<deck_inventory>(atlas_));
    complete_init();
}

void deck_manage::refresh() {
    auto& decks = logic::deck::deck_manager::getInstance();
    decks.remove_event_listeners(this);
    decks.add_event_listener(logic::deck::deck_manager::EVENT_TAKE, this, &deck_manage::on_take);
    decks.add_event_listener(logic::deck::deck_manager::EVENT_REFRESH_NEW, this, &deck_manage::refresh_new);
    // The tabs hear the flags before the tab is chosen; the part then shown clears its own.
    refresh_new();
    popup_with::refresh();
}

bool deck_manage::hide(bool in_use_tween) {
    logic::deck::deck_manager::getInstance().remove_event_listeners(this);
    const bool did_hide = popup_with::hide(in_use_tween);
    // The deck hub below keeps the bar hidden while it is open.
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return did_hide;
}

void deck_manage::on_take() {
    if (auto* const part = static_cast<deck_part_abstract*>(shown_part())) part->reset();
}

void deck_manage::refresh_new() {
    auto& decks = logic::deck::deck_manager::getInstance();
    const int selected = tab_list()->select_type();
    if (selected == tab::tab_list::TYPE_SHOP && decks.is_shop_new()) decks.reset_shop_new();
    if (selected == tab::tab_list::TYPE_INVENTORY && decks.is_inventory_new()) decks.reset_inventory_new();
}

bool deck_manage::refresh_pos(double in_offset_x, double in_offset_y) {
    // An offset moves the panel by half as much the other way.
    return popup_with::refresh_pos(in_offset_x, in_offset_y - 2 * DROP);
}

} // namespace packbound::ui::popups::deck_manage
