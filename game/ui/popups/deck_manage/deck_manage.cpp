#include "game/ui/popups/deck_manage/deck_manage.h"

#include "game/logic/deck/deck_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/stages/world/ui/menu/alarm.h"
#include "game/ui/common/tabbed_popup_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/deck_manage/deck_parts.h"
#include "game/ui/screen.h"

namespace packbound {
template class tabbed_popup_of<ui::popups::deck_manage::deck_manage_fields>;
} // namespace packbound

namespace packbound::ui::popups::deck_manage {
namespace {

constexpr engine::point TAB_PLACE{36, 28};
constexpr icon_tab::look TAB_LOOK{.selected = 0x00CCCC, .normal = theme::WHITE};
/// The screen below stays in view behind the panel.
constexpr double BACKDROP_ALPHA = 0.1;
/// The panel stands a little below the screen's centre.
constexpr double DROP = 20;

void clear_new_flag(int in_tab) {
    auto& decks = logic::deck::deck_manager::getInstance();
    if (in_tab == tab::tab_list::TYPE_SHOP) decks.reset_shop_new();
    if (in_tab == tab::tab_list::TYPE_INVENTORY) decks.reset_inventory_new();
}

bool is_new_flag_set(int in_tab) {
    const auto& decks = logic::deck::deck_manager::getInstance();
    return in_tab == tab::tab_list::TYPE_SHOP ? decks.is_shop_new() : decks.is_inventory_new();
}

} // namespace

tab::tab_item::tab_item(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                        std::string_view in_caption, const look& in_look)
    : icon_tab(in_type, in_atlas, in_box, "", in_caption, in_look), width_(in_box.width) {}

void tab::tab_item::init(const engine::texture_atlas* in_atlas, engine::texture* in_texture,
                         std::string_view in_caption) {
    icon_tab::init(in_atlas, in_texture, in_caption);
    // A touch on the badge would choose its tab.
    alarm_ = add_child(engine::make<stages::world::alarm>(engine::callback<>{this, [this] { onClick(); }}));
    alarm_->set_type(stages::world::alarm::TYPE_NEW);
    alarm_->set_position(width_ - alarm_->width(), 0);
    alarm_->hide();
}

tab::tab_item::~tab_item() = default;

bool tab::tab_item::is_new() const { return alarm_ && alarm_->visible(); }

bool tab::tab_item::refresh_new(bool) { return is_new(); }

bool tab::tab_list::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    // The new flag is settled before the bar tells of its choice.
    if (!shop_inventory_tab_list::select(in_tab, false)) return false;
    const auto* const item = dynamic_cast<const tab_item*>(in_tab);
    if (item && item->is_new() && is_new_flag_set(in_tab->type())) clear_new_flag(in_tab->type());
    if (in_need_dispatch) dispatch_event(tab_enum::EVENT_SELECT, in_tab->type());
    return true;
}

bool tab::tab_list::refresh_new(int in_tab, bool in_is_new) {
    auto* const item = dynamic_cast<tab_item*>(get_tab(this, in_tab));
    if (!item) return false;
    item->refresh_new(in_is_new);
    if (in_is_new && select_type() == in_tab) clear_new_flag(in_tab);
    return true;
}

deck_manage::deck_manage() : popup_taking(true, true, BACKDROP_ALPHA) {}

void deck_manage::init_contents() {
    // The tabs name the two parts; the panel has no title of its own. The close button follows the tabs; the panel
    // is placed, and the parts come last, above both, their lists made where they stand.
    builds_close_later_ = true;
    init_tabbed_bg(
        {}, {{"menu_shop", lang_text(lang_enum::DECK_BUY2)}, {"menu_inventory", lang_text(lang_enum::DECK_HAVE)}},
        TAB_LOOK, TAB_PLACE, true, false);
    add_panel_close();
    complete_init();
    add_part(engine::make<deck_shop>(atlas_));
    add_part(engine::make<deck_inventory>(atlas_));
}

bool deck_manage::show(popup_arg in_arg) {
    // The argument, then the plain show: the tabbed screens' own first tab is not this screen's.
    if (const deck_manage_arg* const given = in_arg.as<deck_manage_arg>()) set_arg(*given);
    if (!panel_popup::show(in_arg)) return false;
    // The tabs are heard from each show to its hide.
    hear_tabs(true);
    auto& decks = logic::deck::deck_manager::getInstance();
    decks.add_event_listener(logic::deck::deck_manager::EVENT_TAKE, this, &deck_manage::on_take);
    decks.add_event_listener(logic::deck::deck_manager::EVENT_REFRESH_NEW, this, &deck_manage::refresh_new);
    remove_click_event();
    // The tabs hear the flags before the tab is marked without its event; the part then shown clears its own.
    refresh_new();
    tab_list()->reset(first_tab());
    choose_part(first_tab());
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

bool deck_manage::hide(bool in_use_tween) {
    // A hide without its fade takes the popup off at once; it stays alive to the end of its steps.
    const engine::ref<deck_manage> keep{this};
    const bool did_hide = popup_taking::hide(in_use_tween);
    logic::deck::deck_manager::getInstance().remove_event_listeners(this);
    hear_tabs(false);
    // The deck hub below keeps the bar hidden while it is open.
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return did_hide;
}

void deck_manage::on_take() {
    if (auto* const part = static_cast<deck_part_abstract*>(shown_part())) part->reset();
}

void deck_manage::refresh_new() {
    auto* const bar = static_cast<tab::tab_list*>(tab_list());
    if (!bar) return;
    const auto& decks = logic::deck::deck_manager::getInstance();
    bar->refresh_new(tab::tab_list::TYPE_SHOP, decks.is_shop_new());
    bar->refresh_new(tab::tab_list::TYPE_INVENTORY, decks.is_inventory_new());
}

bool deck_manage::refresh_pos(double in_offset_x, double in_offset_y) {
    // An offset moves the panel by half as much the other way.
    return popup_taking::refresh_pos(in_offset_x, in_offset_y - 2 * DROP);
}

void deck_manage::on_dispose() {
    dispose_close();
    dispose_parts();
    dispose_tab();
    temp_tab_index_ = -1;
    popup_taking::on_dispose();
}

void deck_manage::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::deck_manage
