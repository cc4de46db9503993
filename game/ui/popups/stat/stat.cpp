#include "game/ui/popups/stat/stat.h"

#include "engine/runtime/numbers.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

namespace shop_enum = logic::shop::shop_enum;
using logic::user::user_data;

constexpr engine::point RUBY_PLACE{6, 13};
constexpr engine::point GOLD_PLACE{250, 18};
constexpr engine::point ICON_PLACE{0, 2};
constexpr engine::rect COUNT_BOX{37, 7, 130, 34};
constexpr double COUNT_SIZE = 26;
/// The button's picture stands in the lower right of its frame, clear of the count.
constexpr engine::point MORE_PLACE{148, -20};

constexpr int SHOP_FIRST_GOODS = 0;

} // namespace

void stat::init_contents() {
    init_group();
    txt_ruby_ = add_counter(RUBY_PLACE, "ruby", SHOP_FIRST_GOODS);
    txt_gold_ = add_counter(GOLD_PLACE, "gold", shop_enum::SUB_TAB_GOLD);
    complete_init();
}

engine::text_field* stat::add_counter(engine::point in_place, const char* in_icon, int in_shop_sub_tab) {
    engine::sprite* const counter = ui_util::init_sprite(group_, in_place.x, in_place.y);
    const auto press = [in_shop_sub_tab] {
        play_click();
        logic::shop::shop_manager::getInstance().show_shop(shop_enum::TAB_GOODS, in_shop_sub_tab);
    };
    // The icon and the count lead to the shop as the button does.
    ui_util::on_tap(ui_util::init_img(counter, common_atlas(), in_icon, ICON_PLACE.x, ICON_PLACE.y), {this, press});
    ui_util::init_btn(counter, common_atlas(), "goods_more", {this, press}, MORE_PLACE.x, MORE_PLACE.y);
    engine::text_field* const count =
        kit::add_text(counter, COUNT_BOX, "", theme::LABEL.sized(COUNT_SIZE), text_align::right);
    ui_util::on_tap(count, {this, press});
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
