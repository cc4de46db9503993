/*
 * Fills the shop's list with the packs of a tab and sells one from its row. The tab and the
 * reinforcement points choose a run of goods ids, each id is looked up in the shop table, and the
 * records found become rows that pooled cards draw. A card works out its item and its gift from
 * the goods id alone, so the ids chosen for a tab and the two id tables at the end have to change
 * together. A press asks for confirmation first; the confirmed answer buys and then syncs the
 * save.
 */
#include "game/contents/blacksmith_shop/list/list.h"
#include "game/contents/blacksmith_shop/tab/tab_list.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_shop {
namespace {

using list::goods_row;
using logic::blacksmith::reinforcement::reinforcement_manager;

// A row on its card "list_bg": the item's picture, how many with the gift under it, and the price.
constexpr double ROW_WIDTH = 627;
// Also the item height that the list lays its rows by, so the card and the row pitch change
// together.
constexpr double ROW_HEIGHT = 161;
constexpr engine::rect PIC_BOX{28, 33, 86, 94};
constexpr engine::rect VALUE_BOX{140, 24, 260, 64};
constexpr double VALUE_SIZE = 50;
// Starts 4 below the count's box, which ends at 24 + 64 = 88.
constexpr engine::rect BONUS_BOX{144, 92, 260, 30};
constexpr double BONUS_SIZE = 20;
// Held 20 in from the card's right edge and centred in its height, whatever size the offer button
// has.
constexpr engine::rect BUY_BOX{ROW_WIDTH - OFFER_WIDTH - 20, (ROW_HEIGHT - OFFER_HEIGHT) / 2, OFFER_WIDTH,
                               OFFER_HEIGHT};
constexpr theme::color VALUE_COLOR = 0x0F9785;
constexpr theme::color BONUS_COLOR = 0x0099CC;

/// The goods of a tab, sale packs in place of the normal ones once the points have earned them.
std::vector<int> goods_of(int in_tab) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    if (in_tab == blacksmith_shop_arg::TAB_SAFE)
        return rules.is_item_safe_sale_using_point_type() ? std::vector{103, 104, 105, 106}
                                                          : std::vector{94, 95, 96, 97};
    // In both runs the gifts read 0, 0, 1, 3, 7. The highest id, 102 or 111, stands first, so the
    // order written here is the order of the rows and not that of the ids.
    if (in_tab == blacksmith_shop_arg::TAB_PROB_ADD)
        return rules.is_item_prob_add_sale_using_point_type() ? std::vector{111, 107, 108, 109, 110}
                                                              : std::vector{102, 98, 99, 100, 101};
    return {};
}

} // namespace

namespace list {

void item::init() {
    img_bg_ = ui_util::init_img(this, atlas(), "list_bg");
    pic_ = kit::add_pic(this, PIC_BOX);
    txt_value_ = kit::add_text(this, VALUE_BOX, "", theme::HEADING.sized(VALUE_SIZE).colored(VALUE_COLOR).titled(),
                               text_align_enum::LEFT);
    txt_bonus_ = kit::add_text(this, BONUS_BOX, "", theme::BODY.sized(BONUS_SIZE).colored(BONUS_COLOR).titled(),
                               text_align_enum::LEFT);
    // Without its picture the row has no price button.
    engine::texture* const face = atlas()->get_texture("btn_buy");
    if (!face) return;
    // The record is read at the press and not captured here, since a pooled card shows different
    // packs in turn.
    btn_buy_ = add_child(engine::make<buy_btn>(
        face, unless_dragged({this, [this] {
                                  // A row without its pack stays silent.
                                  const goods_row shown = info();
                                  if (!shown) return;
                                  play_click();
                                  const obj::item_data* const data =
                                      obj::item_table::getInstance().get_data_using_index(get_item_index(shown->type));
                                  // Without the item's table row there is no name to ask about, so
                                  // no question opens and nothing is bought.
                                  if (!data) return;
                                  // The id is copied for the answer, as the card may show another
                                  // pack by the time the question is confirmed.
                                  const int goods = shown->type;
                                  popup_manager::getInstance().show_common_confirm_popup(
                                      lang_text(lang_enum::TXT_CONFIRM),
                                      lang_text(lang_enum::BUY_CONFIRM, data->name(),
                                                UserCurrency::thousandsSeperate(shown->value)),
                                      // A shop closed under the question takes the purchase with it.
                                      {this, [goods] {
                                           logic::shop::shop_connect_manager::getInstance().buy_goods(goods, true,
                                                                                                      true);
                                           logic::save_data::save_data_manager::getInstance().sync();
                                       }});
                              }})));
    btn_buy_->set_position(BUY_BOX.x, BUY_BOX.y);
}

bool item::set_info(const goods_row& in_goods) { return in_goods != nullptr; }

void item::refresh() {
    // A fast fling redraws every row once it stops.
    if (is_strong_auto_move()) return;
    goods_row shown = info();
    if (const obj::item_data* const data =
            obj::item_table::getInstance().get_data_using_index(get_item_index(shown->type)))
        pic_->set_pic_using_url({}, data->icon_file_path);
    txt_value_->set_text("x" + std::to_string(shown->value));
    // Pack 96 has 3 and reads (+3); pack 94 has 0, and its label is hidden rather than shown as
    // (+0).
    const int bonus = get_add_unit(shown->type);
    txt_bonus_->set_visible(bonus > 0);
    txt_bonus_->set_text("(+" + std::to_string(bonus) + ")");
    if (btn_buy_) btn_buy_->set_info(shown->pay_type, shown->cost);
}

list::list(const engine::rect& in_area, engine::container* in_panel)
    : list_view(
          in_area,
          {.item_height = ROW_HEIGHT, .gap_v = 12, .pool_lines = 4, .max_pool_lines = 4, .starts_scrolling = false},
          []() -> engine::ref<row_layer> { return engine::make<item>(); }, in_panel) {}

bool list::make(const engine::texture_atlas* in_atlas, int in_tab) {
    // The point tier is read once the list stands cleared.
    make_list_gathered(
        [in_atlas, in_tab] {
            std::vector<goods_row> rows;
            if (in_atlas)
                for (const int goods : goods_of(in_tab)) {
                    // An id with no shop record is left out, so the list grows shorter and no null
                    // record reaches a row.
                    if (goods_row found = logic::shop::shop_item_data::local_data::getInstance().get_item(goods))
                        rows.push_back(found);
                }
            return rows;
        },
        false, in_atlas);
    // Judged by the atlas and the tab, not by the rows found: a known tab with no shop records
    // still gives true.
    return in_atlas && (in_tab == tab::tab_list::TYPE_ITEM_SAFE || in_tab == tab::tab_list::TYPE_ITEM_ADD);
}

} // namespace list

int list::item::get_item_index(int in_goods) {
    // The ids 94 to 97 are the normal packs and 103 to 106 the sale packs, so 95 and 104 both give
    // the safe item.
    if ((in_goods >= 94 && in_goods <= 97) || (in_goods >= 103 && in_goods <= 106))
        return obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    if ((in_goods >= 98 && in_goods <= 102) || (in_goods >= 107 && in_goods <= 111))
        return obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;
    return -1;
}

// A sale pack has the gift of its normal pack, 9 ids lower: 97 and 106 both give 7.
int list::item::get_add_unit(int in_goods) {
    switch (in_goods) {
    case 95:
    case 99:
    case 104:
    case 108: return 1;
    case 96:
    case 100:
    case 105:
    case 109: return 3;
    case 97:
    case 101:
    case 106:
    case 110: return 7;
    // The packs without a gift, 94, 98, 102 and their sale ids 103, 107, 111, end here along with
    // unknown ids.
    default: return 0;
    }
}
} // namespace packbound::contents::blacksmith_shop
