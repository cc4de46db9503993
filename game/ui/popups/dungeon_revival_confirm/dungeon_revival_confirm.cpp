#include "game/ui/popups/dungeon_revival_confirm/dungeon_revival_confirm.h"

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_events.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/popups/revival/revival_purchase.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::ui::popups {
namespace {

namespace shop_enum = logic::shop::shop_enum;

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 640;
constexpr double SHOWCASE_HEIGHT = 200;
constexpr double DECO_SCALE = 0.57;
constexpr double DESC_HEIGHT = 96;
constexpr double PRICE_HEIGHT = 64;
constexpr double PRICE_WIDTH = 260;
constexpr double PRICE_ICON = 52;
/// Keeps a measured amount clear of its box's edges.
constexpr double TEXT_SLACK = 4;
constexpr double WARNING_HEIGHT = 64;
constexpr double BUTTON_WIDTH = 280;
constexpr int PRODUCTS[] = {shop_enum::TYPE_REVIVAL_DUNGEON_ACT1, shop_enum::TYPE_REVIVAL_DUNGEON_ACT2,
                            shop_enum::TYPE_REVIVAL_DUNGEON_ACT3, shop_enum::TYPE_REVIVAL_DUNGEON_ACT4};

void announce(const engine::event<>& in_event) { game_manager::getInstance().dispatch_event(in_event); }

} // namespace

int dungeon_revival_confirm::shop_type_of(int in_act) {
    return in_act >= 1 && in_act <= std::ssize(PRODUCTS) ? PRODUCTS[in_act - 1] : shop_enum::TYPE_REVIVAL_DUNGEON_ACT5;
}

void dungeon_revival_confirm::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, "");
    const engine::rect showcase = kit::take_top(room, SHOWCASE_HEIGHT, theme::GRID);
    deco_ = deco_util::init_deco(group_, "kinemo/dungeon/magic_print_popup", showcase.center().x - 108 * DECO_SCALE,
                                 showcase.center().y - 92 * DECO_SCALE, {.scale_x = DECO_SCALE, .scale_y = DECO_SCALE});
    deco_->set_touchable(false);
    kit::add_text(group_, kit::take_top(room, DESC_HEIGHT, theme::GRID), lang_text(lang_enum::REVIVAL_CONFIRM));
    const engine::rect price = kit::centered(kit::take_top(room, PRICE_HEIGHT, theme::GRID), PRICE_WIDTH, PRICE_HEIGHT);
    price_box_ = price;
    img_price_ = kit::add_icon(group_, {price.x, price.y + (price.height - PRICE_ICON) / 2, PRICE_ICON, PRICE_ICON},
                               common_texture("ruby2"));
    txt_price_ = kit::add_text(group_, price, {}, theme::LABEL.sized(theme::SIZE_HEADING));
    txt_price_->set_color(game_enum::TXT_COLOR_RUBY);
    // The warning stands under the button.
    kit::add_text(group_, kit::take_bottom(room, WARNING_HEIGHT, theme::GRID), lang_text(lang_enum::REVIVAL_WARNING),
                  theme::CAPTION.sized(theme::SIZE_CAPTION));
    const engine::rect button = kit::take_bottom(room, kit::BUTTON_HEIGHT, theme::GRID);
    kit::add_button(group_, kit::centered(button, BUTTON_WIDTH, button.height), kit::hue::green,
                    lang_text(lang_enum::REVIVAL), {this, &dungeon_revival_confirm::revive});
    complete_init();
}

void dungeon_revival_confirm::refresh() {
    remove_click_event();
    txt_price_->set_text(fill_text("x{0}", revival_purchase::price(shop_type_of(arg_.act))));
    // The ruby and its amount stand together in the middle.
    txt_price_->set_x(price_box_.x);
    txt_price_->set_width(price_box_.width);
    const double amount =
        std::min(std::ceil(txt_price_->text_bounds().width) + TEXT_SLACK, price_box_.width - PRICE_ICON);
    const double left = price_box_.center().x - (PRICE_ICON + theme::GRID + amount) / 2;
    img_price_->set_x(left);
    txt_price_->set_x(left + PRICE_ICON + theme::GRID);
    txt_price_->set_width(amount);
}

void dungeon_revival_confirm::onClose() {
    if (!claim_click()) return;
    hide();
    announce(game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

void dungeon_revival_confirm::revive() {
    if (did_click_ || !revival_purchase::buy(shop_type_of(arg_.act))) return;
    claim_click();
    hide();
    announce(game_enum::EVENT_REVIVAL);
}

} // namespace packbound::ui::popups
