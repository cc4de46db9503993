#include "game/ui/popups/card_manage/card_manage.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/card_manage/card_inventory.h"
#include "game/ui/popups/card_manage/card_shop.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_manage {
namespace {

// On the panel "bg", which keeps its size on every screen.
constexpr engine::point TAB_PLACE{36, 60};
/// The title's picture stands across the panel's top edge.
constexpr engine::point TITLE_CENTER{360, 4};
constexpr engine::point CLOSE_CENTER{682, 16};
constexpr icon_tab::look TAB_LOOK{.selected = 0x333333, .normal = 0x00FFCC};

} // namespace

card_manage::card_manage() = default;
card_manage::~card_manage() = default;

void card_manage::init_contents() {
    // Built in the order background, title, tabs, close button.
    init_panel({}, false);
    img_title_ = ui_util::init_img(group_, atlas_, "title");
    if (img_title_)
        img_title_->set_position(TITLE_CENTER.x - img_title_->width() / 2, TITLE_CENTER.y - img_title_->height() / 2);
    init_tab_bar(make_face_bar({{"menu_shop", lang_text(lang_enum::CARD_MANAGE_TAB1)},
                                {"menu_inventory", lang_text(lang_enum::CARD_MANAGE_TAB2)}},
                               TAB_LOOK)
                     .first,
                 TAB_PLACE, false);
    // The close button is the screen's own, freed with it.
    if (engine::button* const button = add_close_button("btn/btn_close2", {0, 0}))
        button->set_position(CLOSE_CENTER.x - button->width() / 2, CLOSE_CENTER.y - button->height() / 2);
    // Once the panel is complete the inventory is built, then the shop above it; each stays on its own tab.
    complete_init();
    const engine::ref<inventory::inventory> cards = engine::make<inventory::inventory>(atlas_);
    add_part(cards, tab::tab_list::TYPE_INVENTORY);
    cards->init_list();
    card_shop_ = engine::make<card_shop>(atlas_);
    add_part(card_shop_, tab::tab_list::TYPE_SHOP);
}

// A pick that was paid for and not yet chosen, before a quit, is offered again here.
bool card_manage::show(popup_arg in_arg) {
    if (!tabbed_popup::show(in_arg)) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    logic::card::offer_pending_pick();
    return true;
}

// The currency bar goes with the screen, whoever showed it.
bool card_manage::hide(bool in_use_tween) {
    if (!tabbed_popup::hide(in_use_tween)) return false;
    hear_tabs(false);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void card_manage::onHide() {
    card_shop_->deliver_paid_pick();
    tabbed_popup::onHide();
    popup_manager::getInstance().remove_item(id());
}

} // namespace packbound::ui::popups::card_manage
