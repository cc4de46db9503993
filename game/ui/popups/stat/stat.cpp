#include "game/ui/popups/stat/stat.h"

#include "engine/runtime/numbers.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

namespace shop_enum = logic::shop::shop_enum;
using logic::user::user_data;

constexpr double COUNT_SIZE = 26;
/// Each half's shop button stands in the lower right of its frame, clear of the count.
constexpr stat::counter_layout RUBY{
    .place = {6, 13}, .icon = "ruby", .icon_place = {0, 0}, .count_box = {50, 11, 122, 34}, .more_place = {155, -15}};
constexpr stat::counter_layout GOLD{
    .place = {250, 18}, .icon = "gold", .icon_place = {0, 2}, .count_box = {37, 7, 130, 34}, .more_place = {148, -20}};

constexpr int SHOP_FIRST_GOODS = 0;

} // namespace

void stat::init_contents() {
    init_group();
    txt_gold_ = add_counter(GOLD, shop_enum::SUB_TAB_GOLD);
    txt_ruby_ = add_counter(RUBY, SHOP_FIRST_GOODS);
    complete_init();
}

engine::text_field* stat::add_counter(const counter_layout& in_layout, int in_shop_sub_tab) {
    engine::sprite* const counter = ui_util::init_sprite(group_, in_layout.place.x, in_layout.place.y);
    const auto press = [in_shop_sub_tab] {
        play_click();
        logic::shop::shop_manager::getInstance().show_shop(shop_enum::TAB_GOODS, in_shop_sub_tab);
    };
    // The icon and the count lead to the shop as the button does.
    ui_util::on_tap(
        ui_util::init_img(counter, common_atlas(), in_layout.icon, in_layout.icon_place.x, in_layout.icon_place.y),
        {this, press});
    engine::text_field* const count =
        kit::add_text(counter, in_layout.count_box, "", theme::LABEL.sized(COUNT_SIZE), text_align::right);
    ui_util::on_tap(count, {this, press});
    ui_util::init_btn(counter, common_atlas(), "goods_more", {this, press}, in_layout.more_place.x,
                      in_layout.more_place.y);
    return count;
}

bool stat::show() {
    if (visible() || !popup::show()) return false;
    for (const auto& change :
         {user_data::EVENT_REFRESH_ALL, user_data::EVENT_REFRESH_GOLD, user_data::EVENT_REFRESH_RUBY})
        user_data::getInstance().add_event_listener(change, this, &stat::refresh);
    return true;
}

void stat::refresh() {
    txt_ruby_->set_text(std::to_string(engine::to_int64(user_data::getInstance().ruby())));
    txt_gold_->set_text(std::to_string(engine::to_int64(user_data::getInstance().gold())));
}

void stat::onHide() {
    user_data::getInstance().remove_event_listeners(this);
    popup::onHide();
}

} // namespace packbound::ui::popups
