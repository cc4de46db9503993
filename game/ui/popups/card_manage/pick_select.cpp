/*
 * Lays out the select offer and its offline panel, and keeps the offer's cards, prices and clock
 * up to date. The constructor cuts the boxes once, and refresh() then fills the card box from
 * card_shop_info_manager each time it is called. set_cooltime() has show_cooltime() run every
 * second until the end has passed; then the clock stops and card_connect_manager is asked for a
 * refresh. Buying and refreshing both go through a confirm popup before anything else happens.
 */
#include "game/ui/popups/card_manage/pick_select.h"

#include <cmath>

#include "game/logic/card/card_connect_manager.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/util/util_time.h"
#include "game/obj/hero/hero.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_manage {
namespace {

namespace shop_enum = logic::shop::shop_enum;
using card_shop_util::confirm;
using card_shop_util::show_price;
using logic::shop::shop_manager;

// Whole hours for the description; the integer division drops a started hour, so 5400 seconds
// would read as 1.
constexpr int OFFER_HOURS = logic::card::card_enum::SHOP_COOLTIME_SEC / 3600;
constexpr double TICK_MS = 1000;
constexpr double HERO_DELAY_MS = 1;
constexpr double BUTTON_WIDTH = 136;
constexpr double LINE_HEIGHT = 30;
constexpr theme::text_style CAPTION_STYLE{theme::SIZE_SMALL, 0x330000};
/// Both panels lie on the shop's bottom band, drawn as it is.
constexpr const char* GROUND = "shop/layer_btm";

// The cost comes off first, and any answer but BUY_OK ends here, so buy_goods runs only for a
// refresh that has been paid.
void pay_for_refresh() {
    if (shop_manager::getInstance().sub_cost(shop_enum::TYPE_CARD_SELECT_RESET,
                                             logic::log::log_enum::GOODS_REASON_CARD_SLOT_RESET) != enums::BUY_OK)
        return;
    logic::shop::shop_connect_manager::getInstance().buy_goods(shop_enum::TYPE_CARD_SELECT_RESET, false, false);
}

} // namespace

// Each take cuts its box off the room that is left, so the order of the calls is the layout:
// description, buy column, refresh column, time line, and the rest for the cards.
pick_select::pick_select(const engine::texture_atlas* in_atlas) {
    engine::rect row = pick_board::add_ground_and_title(this, in_atlas, GROUND, lang_text(lang_enum::CARD_PICK_SELECT),
                                                        "", false, img_bg_, txt_title_);
    const engine::rect desc_box = pick_board::take_desc_box(row);
    // Each button stands over its caption, the buy button rightmost.
    engine::rect buy_box = kit::take_right(row, BUTTON_WIDTH, theme::GRID);
    const engine::rect buy_caption = kit::take_bottom(buy_box, LINE_HEIGHT, 0);
    engine::rect refresh_box = kit::take_right(row, BUTTON_WIDTH, theme::GRID);
    const engine::rect refresh_caption = kit::take_bottom(refresh_box, LINE_HEIGHT, 0);
    txt_time_ = kit::add_text(this, kit::take_bottom(row, LINE_HEIGHT, 0), "", CAPTION_STYLE);
    // Kept because refresh() divides this box anew for each offer.
    cards_box_ = row;
    kit::add_text(this, refresh_caption, lang_text(lang_enum::CARD_REFRESH), CAPTION_STYLE);
    kit::add_text(this, buy_caption, lang_text(lang_enum::CARD_TAKE2), CAPTION_STYLE);
    txt_desc_ = pick_board::add_desc(this, desc_box, lang_text(lang_enum::CARD_PICK_SELECT_DESC, OFFER_HOURS));
    // Confirming takes no cost here; it only hands over to card_manager.
    const auto ask_buy = [this] {
        confirm(lang_text(lang_enum::CARD_PICK_SELECT_CONFIRM),
                {this, [] { logic::card::card_manager::getInstance().pick_select(); }});
    };
    btn_buy_ = pick_board::add_buy_btn<buy_btn>(this, in_atlas, buy_box, {this, ask_buy});
    btn_refresh_ = pick_board::add_buy_btn<btn_refresh>(this, in_atlas, refresh_box, {this, &pick_select::ask_refresh});
    // The cards get a sprite of their own, so that refresh() can remove all its children without
    // touching the captions and buttons.
    cards_ = kit::init_sprite(this);
}

// Needs the sprite and the box from the constructor. The box is split into as many columns as
// there are cards, so three cards get a third each, less the gaps, and each card is fitted into
// its column.
void pick_select::refresh() {
    const std::vector<int>& offer =
        logic::card::card_shop_info::card_shop_info_manager::getInstance().info().index_vec();
    const int count = static_cast<int>(offer.size());
    cards_->remove_children(true);
    for (int at = 0; at < count; ++at) {
        card_frame_detail* const card = cards_->add_child(engine::make<card_frame_detail>(nullptr));
        card->set_info(offer[at], true);
        kit::fit(card, kit::column(cards_box_, at, count, theme::GRID));
    }
    // show_price stands first so that the price is renewed even when the offer is empty; the
    // button is enabled only with a price that could be set and at least one card.
    btn_buy_->enabled(show_price(btn_buy_, shop_enum::TYPE_CARD_SELECT_1) && count > 0);
    show_price(btn_refresh_, shop_enum::TYPE_CARD_SELECT_RESET);
}

// Without a price there is nothing to ask, and the click does nothing. The cost in the question is
// read now, while the payment runs only on confirming.
void pick_select::ask_refresh() {
    const auto price = shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_CARD_SELECT_RESET);
    if (price) confirm(lang_text(lang_enum::CARD_REFRESH_CONFIRM, price->cost), {this, [] { pay_for_refresh(); }});
}

// The time is shown at once rather than after the first tick. If it has already run out,
// show_cooltime() has stopped the old tick and sent the request, and no new tick is started.
void pick_select::set_cooltime(double in_end_sec) {
    if (in_end_sec < 1) return clear_timer();
    if (!show_cooltime(in_end_sec)) return;
    // One repeating tick, started anew; each tick checks again without restarting it.
    clear_timer();
    tick_ = engine::set_interval({this, [this, in_end_sec] { show_cooltime(in_end_sec); }}, TICK_MS);
}

bool pick_select::show_cooltime(double in_end_sec) {
    // Rounds to the nearest second. With an end at 100, a clock at 100.4 still gives 0 and is
    // shown, while 100.6 gives -1 and counts as run out.
    const double seconds = std::floor(in_end_sec - game_manager::getInstance().current_date_sec() + 0.5);
    if (seconds < 0) {
        // Stopped before the request, so that the next tick cannot send it again.
        clear_timer();
        logic::card::card_connect_manager::getInstance().card_shop_cooltime_refresh();
        return false;
    }
    const std::string time = util_time::time_to_str_brief(seconds);
    txt_time_->set_text(time + lang_text(lang_enum::CARD_REFRESH2));
    // The button takes price and time together, so the price is worked out again on every tick.
    show_price(btn_refresh_, shop_enum::TYPE_CARD_SELECT_RESET, time);
    return true;
}

// Uses the same ground and title as the select offer, but splits the row into three columns, with
// the hero in the first and the connect button in the last.
pick_offline::pick_offline(const engine::texture_atlas* in_atlas) {
    engine::rect row = pick_board::add_ground_and_title(this, in_atlas, GROUND, lang_text(lang_enum::CARD_PICK_SELECT),
                                                        "", false, img_bg_, txt_title_);
    txt_desc_ =
        pick_board::add_desc(this, pick_board::take_desc_box(row), lang_text(lang_enum::CARD_PICK_SELECT_OFFLINE),
                             theme::text_style{theme::SIZE_SMALL, theme::WHITE});
    // The hero joins the panel a moment after it is built.
    const engine::point foot{kit::column(row, 0, 3).center().x, row.bottom()};
    // The foot point is captured by value, since the row is gone when the timeout runs. The gauges
    // are hidden and the front shown only once the hero reports that it is built.
    hero_later_.set_timeout({this,
                             [this, foot] {
                                 obj::hero::hero* const figure = add_child(engine::make<obj::hero::hero>(false));
                                 figure->set_position(foot.x, foot.y);
                                 figure->set_touchable(false);
                                 obj::when_built(*figure, {this, [figure] {
                                                               figure->hide_hp_gauge();
                                                               figure->hide_mp_gauge();
                                                               figure->show_front();
                                                           }});
                             }},
                            HERO_DELAY_MS);
    kit::add_text(this, kit::column(row, 1, 3), "nothing", theme::CAPTION_LIGHT);
    const engine::rect place = kit::column(row, 2, 3);
    // Null without an atlas; the button then gets an empty face, the column's width and the kit's
    // height.
    engine::texture* const picture = card_shop_util::pick_face(in_atlas);
    // The picture at its own size, so nothing of it stretches.
    const kit::face face =
        picture ? kit::face{picture,
                            {picture->width() / 3, picture->height() / 3, picture->width() / 3, picture->height() / 3}}
                : kit::face{};
    kit::add_button(this,
                    kit::centered(place, picture ? picture->width() : place.width,
                                  picture ? picture->height() : kit::BUTTON_HEIGHT),
                    face, lang_text(lang_enum::ONLINE_CONNECT),
                    {this, [] { game_etc_manager::getInstance().check_show_online_connect_popup(); }});
}

} // namespace packbound::ui::popups::card_manage
