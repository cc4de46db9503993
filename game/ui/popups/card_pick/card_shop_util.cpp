/*
 * Gives the card popups and shop panels shared lookups, messages and price labels. The show_price
 * overloads all ask shop_manager for the current price and pass it to their kind of button,
 * answering false when there is none.
 */
#include "game/ui/popups/card_pick/card_shop_util.h"

#include "game/logic/card/data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_shop_util {

// May answer null for an unknown index, so callers check it or filter their list first.
const logic::card::data::card_data* find_card(int in_index) {
    return logic::card::data::local_data::getInstance().get_data_using_index(in_index);
}

// An unknown index gives an empty name, so the messages built from it still work.
std::string card_name(int in_index) {
    const auto* const card = find_card(in_index);
    return card ? card->name() : std::string();
}

void show_take_notice(int in_index) {
    notice_manager::getInstance().show_notice(lang_text(lang_enum::CARD_TAKE, card_name(in_index)));
}

void confirm(std::string in_question, engine::callback<> in_on_confirm) {
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM), std::move(in_question),
                                                           std::move(in_on_confirm));
}

// Null without an atlas; callers must be ready for that.
engine::texture* pick_face(const engine::texture_atlas* in_atlas) {
    return in_atlas ? in_atlas->get_texture("shop/btn_buy") : nullptr;
}

// Without a price the button is left as it was. Otherwise the cost is multiplied by the count, so
// 100 for ten shows 1000, and set_info's answer is passed on.
bool show_price(buy_btn* in_btn, int in_goods_type, int in_count) {
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods_type);
    return price && in_btn->set_info(price->pay_type, price->cost * in_count);
}

bool show_price(btn_pick* in_btn, int in_goods_type, std::string_view in_desc, int in_count) {
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods_type);
    return price && in_btn->set_info2(price->pay_type, price->cost * in_count, in_desc);
}

// Takes no count: the price is for one, with the time as its text.
bool show_price(buy_cooltime_btn* in_btn, int in_goods_type, std::string_view in_time) {
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods_type);
    return price && in_btn->set_info2(price->pay_type, price->cost, in_time);
}

} // namespace packbound::ui::popups::card_shop_util
