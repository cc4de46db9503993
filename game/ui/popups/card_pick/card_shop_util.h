#pragma once

#include <string>
#include <string_view>

#include "game/ui/popups/card_manage/btn_pick.h"

namespace packbound::logic::card::data {
struct card_data;
}

/// What the card shop and the screens of its picks share.
namespace packbound::ui::popups::card_shop_util {

/// Null for an unknown card.
const logic::card::data::card_data* find_card(int in_index);
std::string card_name(int in_index);
void show_take_notice(int in_index);
/// Asks before a purchase.
void confirm(std::string in_question, engine::callback<> in_on_confirm);

/// The picture of the shop's pick buttons, "shop/btn_buy" of that atlas.
engine::texture* pick_face(const engine::texture_atlas* in_atlas);
/// Writes what that many of the goods cost. False for goods without a price.
bool show_price(buy_btn* in_btn, int in_goods_type, int in_count = 1);
/// The same under a description.
bool show_price(btn_pick* in_btn, int in_goods_type, std::string_view in_desc, int in_count = 1);
/// The same under a remaining time; an empty one takes no room.
bool show_price(buy_cooltime_btn* in_btn, int in_goods_type, std::string_view in_time = {});

} // namespace packbound::ui::popups::card_shop_util
