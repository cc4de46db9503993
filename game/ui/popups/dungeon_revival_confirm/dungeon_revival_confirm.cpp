#include "game/ui/popups/dungeon_revival_confirm/dungeon_revival_confirm.h"

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_events.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/kit.h"

namespace packbound::ui::popups {

namespace {

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 460;
constexpr double BUTTON_WIDTH = 300;
constexpr double SHOWCASE_HEIGHT = 140;
constexpr int FALLBACK_PRICE = 100;
constexpr std::array ACT_PRODUCTS{
    logic::shop::shop_enum::TYPE_REVIVAL_DUNGEON_ACT1, logic::shop::shop_enum::TYPE_REVIVAL_DUNGEON_ACT2,
    logic::shop::shop_enum::TYPE_REVIVAL_DUNGEON_ACT3, logic::shop::shop_enum::TYPE_REVIVAL_DUNGEON_ACT4};

} // namespace

void dungeon_revival_confirm::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, "");
    const engine::rect button = kit::take_bottom(room, kit::BUTTON_HEIGHT, theme::GRID);
    btn_revive_ = kit::add_button(group_, kit::centered(button, BUTTON_WIDTH, button.height), kit::hue::green, "",
                                  {this, &dungeon_revival_confirm::buy_revival});
    btn_revive_->set_icon(common_texture("ruby2"));
    const engine::rect showcase = kit::take_top(room, SHOWCASE_HEIGHT, theme::GRID);
    kit::add_surface(group_, kit::surface::inset, showcase);
    kit::add_icon(group_, showcase.grown(-theme::GAP), common_texture("ruby2"));
    txt_desc_ = kit::add_text(group_, room, "");
    complete_init();
}

void dungeon_revival_confirm::refresh() {
    remove_click_event();
    txt_desc_->set_text(lang_text(lang_enum::REVIVAL_RUBY_CONFIRM, need_ruby()));
    btn_revive_->set_text(UserCurrency::thousandsSeperate(need_ruby()));
}

int dungeon_revival_confirm::shop_type() const {
    const int act = arg_.act;
    return act >= 1 && act <= std::ssize(ACT_PRODUCTS) ? ACT_PRODUCTS[act - 1]
                                                       : logic::shop::shop_enum::TYPE_REVIVAL_DUNGEON_ACT5;
}

int dungeon_revival_confirm::need_ruby() const {
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_type());
    return price ? engine::to_int(price->cost) : FALLBACK_PRICE;
}

void dungeon_revival_confirm::buy_revival() {
    using logic::user::user_data;
    if (did_click_) return;
    if (!user_data::getInstance().sub_cost(user_data::COST_RUBY, need_ruby(),
                                           logic::log::log_enum::GOODS_REASON_REVIVAL))
        return;
    logic::shop::shop_connect_manager::getInstance().buy_goods(shop_type(), false, false);
    claim_click();
    hide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL);
}

void dungeon_revival_confirm::onClose() {
    if (!claim_click()) return;
    hide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

} // namespace packbound::ui::popups
