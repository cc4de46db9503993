#include "game/ui/popups/card_manage/card_manage.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popups/card_manage/card_inventory.h"
#include "game/ui/popups/card_manage/card_shop.h"

namespace packbound::ui::popups {
namespace {

constexpr double MAX_HEIGHT = 1080;
constexpr icon_tab::look TAB_LOOK{.selected = 0x333333, .normal = 0x00FFCC};

} // namespace

card_manage::card_manage() = default;
card_manage::~card_manage() = default;

void card_manage::init_contents() {
    const engine::rect room = init_tabbed_panel(lang_text(lang_enum::CARD_SHOP), MAX_HEIGHT,
                                                {{"menu_shop", lang_text(lang_enum::CARD_MANAGE_TAB1)},
                                                 {"menu_inventory", lang_text(lang_enum::CARD_MANAGE_TAB2)}},
                                                TAB_LOOK);
    card_shop_ = engine::make<card_shop>(atlas_, room);
    add_part(card_shop_);
    add_part(engine::make<card_inventory>(atlas_, room));
    complete_init();
}

// A pick that was paid for and not yet chosen, before a quit, is offered again here.
void card_manage::refresh() {
    tabbed_popup::refresh();
    logic::card::card_manager::getInstance().offer_pending_pick();
}

void card_manage::onHide() {
    card_shop_->deliver_paid_pick();
    tabbed_popup::onHide();
}

} // namespace packbound::ui::popups
