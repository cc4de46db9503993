#include "game/contents/blacksmith_shop/blacksmith_shop.h"

#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/buy_btn.h"

namespace packbound::contents::blacksmith_shop {
namespace {

using goods_row = const logic::shop::shop_item_data::shop_item_data*;
using logic::blacksmith::reinforcement::reinforcement_manager;

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 896;
constexpr double HEADER_HEIGHT = 96;
constexpr double ROW_HEIGHT = 148;
constexpr double ICON_SIZE = 112;
constexpr theme::color COUNT_COLOR = 0xFF6600;
constexpr theme::color DESC_COLOR = 0x0F9785;
constexpr theme::color VALUE_COLOR = 0x0F9785;
constexpr theme::color BONUS_COLOR = 0x0099CC;
// The labels on the tab picture: the chosen one cyan, the other grey.
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::TEXT_MUTED, .size = 20};
constexpr double TAB_PITCH = 144;
/// The kit's bars leave this much between their tabs.
constexpr double KIT_TAB_GAP = 4;

int item_of_tab(int in_tab) {
    if (in_tab == blacksmith_shop_arg::TAB_SAFE) return obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    if (in_tab == blacksmith_shop_arg::TAB_PROB_ADD) return obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;
    return -1;
}

void buy(engine::object* in_owner, goods_row in_row) {
    const int item = get_item_index(in_row->type);
    const obj::item_data* const data = obj::item_table::getInstance().get_data_using_index(item);
    if (!data) return;
    const int goods = in_row->type;
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        lang_text(lang_enum::BUY_CONFIRM, data->name(), UserCurrency::thousandsSeperate(in_row->value)),
        // A shop closed under the question takes the purchase with it.
        {in_owner, [goods] {
             logic::shop::shop_connect_manager::getInstance().buy_goods(goods, true, true);
             logic::save_data::save_data_manager::getInstance().sync();
         }});
}

/// One pack: the item, how many, the gift among them and the price.
class row : public list_row<goods_row> {
public:
    explicit row(double in_width) : width_(in_width) {}

private:
    void init() override {
        kit::add_surface(this, kit::surface::paper, {0, 0, width_, ROW_HEIGHT});
        kit::add_slot(this, kit::hue::blue, {16, (ROW_HEIGHT - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE});
        pic_ = kit::add_pic(this, engine::rect{16, (ROW_HEIGHT - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE}.grown(-8));
        txt_value_ = kit::add_text(this, {ICON_SIZE + 40, 20, 220, 64}, "",
                                   theme::HEADING.sized(50).colored(VALUE_COLOR), text_align::left);
        txt_bonus_ = kit::add_text(this, {ICON_SIZE + 44, 88, 220, 32}, "", theme::BODY.sized(22).colored(BONUS_COLOR),
                                   text_align::left);
        btn_buy_ = add_child(
            engine::make<buy_btn>(engine::rect{width_ - buy_btn::WIDTH - 16, (ROW_HEIGHT - buy_btn::HEIGHT) / 2,
                                               buy_btn::WIDTH, buy_btn::HEIGHT},
                                  clicks_unless_dragged({this, [this] { buy(this, info()); }}), kit::hue::green));
    }

    void refresh() override {
        goods_row shown = info();
        if (const obj::item_data* const data =
                obj::item_table::getInstance().get_data_using_index(get_item_index(shown->type)))
            pic_->set_pic_using_url({}, data->icon_file_path);
        txt_value_->set_text("x" + std::to_string(shown->value));
        const int bonus = get_add_unit(shown->type);
        txt_bonus_->set_visible(bonus > 0);
        txt_bonus_->set_text("(+" + std::to_string(bonus) + ")");
        btn_buy_->set_info(shown->pay_type, shown->cost);
    }

    double width_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_bonus_;
    engine::ref<buy_btn> btn_buy_;
};

} // namespace

std::vector<int> goods_of(int in_tab) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    if (in_tab == blacksmith_shop_arg::TAB_SAFE)
        return rules.is_item_safe_sale_using_point_type() ? std::vector{103, 104, 105, 106}
                                                          : std::vector{94, 95, 96, 97};
    if (in_tab == blacksmith_shop_arg::TAB_PROB_ADD)
        return rules.is_item_prob_add_sale_using_point_type() ? std::vector{111, 107, 108, 109, 110}
                                                              : std::vector{102, 98, 99, 100, 101};
    return {};
}

int get_item_index(int in_goods) {
    if ((in_goods >= 94 && in_goods <= 97) || (in_goods >= 103 && in_goods <= 106))
        return obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    if ((in_goods >= 98 && in_goods <= 102) || (in_goods >= 107 && in_goods <= 111))
        return obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;
    return -1;
}

int get_add_unit(int in_goods) {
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
    default: return 0;
    }
}

void blacksmith_shop::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, {});
    engine::rect header = kit::take_top(room, HEADER_HEIGHT);
    ui_util::init_img(group_, atlas_, "icon", header.x, header.y);
    kit::take_left(header, HEADER_HEIGHT);
    kit::add_text(group_, header, lang_text(lang_enum::BLACKSMITH_SHOP_DESC), theme::BODY.sized(18), text_align::left);
    engine::rect bar = kit::take_top(room, kit::TAB_HEIGHT, theme::GRID);
    engine::texture* const face = atlas_->find_texture("tab_btn");
    if (face) bar.width = 2 * TAB_PITCH - KIT_TAB_GAP;
    tab_list_ = kit::add_tabs(group_, bar,
                              {lang_text(lang_enum::REINFORCE_SAFE_ITEM2), lang_text(lang_enum::REINFORCE_ADD_ITEM2)},
                              {this, &blacksmith_shop::select}, {}, TAB_COLORS, face);
    kit::add_surface(group_, kit::surface::well, room);
    room = room.grown(-theme::GRID);
    txt_count_ =
        kit::add_text(group_, kit::take_top(room, 36, 0), "", theme::BODY.colored(COUNT_COLOR), text_align::left);
    txt_desc_ =
        kit::add_text(group_, kit::take_top(room, 32), "", theme::BODY.sized(20).colored(DESC_COLOR), text_align::left);
    list_ = add_list<row>(group_, room, {.item_height = ROW_HEIGHT, .gap_v = 12}, room.width);
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this,
                                                        &blacksmith_shop::on_count);
    complete_init();
}

void blacksmith_shop::refresh_pos(double in_offset_x, double in_offset_y) {
    popup_base::refresh_pos(in_offset_x, in_offset_y + 8 - 120);
}

void blacksmith_shop::refresh() {
    // A show during the fade out opens afresh, on the tab asked for.
    remove_click_event();
    tab_ = -1;
    const int tab = arg_.tab < 0 ? blacksmith_shop_arg::TAB_SAFE : arg_.tab;
    if (!tab_list_->select_using_type(tab)) {
        tab_list_->unselect();
        list_->make_list({});
        txt_count_->set_text("");
        txt_desc_->set_text("");
    }
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
}

void blacksmith_shop::select(int in_tab) {
    if (in_tab == tab_) return;
    tab_ = in_tab;
    std::vector<goods_row> rows;
    for (const int goods : goods_of(in_tab)) {
        if (goods_row found = logic::shop::shop_item_data::local_data::getInstance().get_item(goods))
            rows.push_back(found);
    }
    list_->make_list(std::move(rows));
    refresh_count();
    txt_desc_->set_text(lang_text(in_tab == blacksmith_shop_arg::TAB_SAFE ? lang_enum::REINFORCE_SAFE_ITEM_DESC
                                                                          : lang_enum::REINFORCE_ADD_ITEM_DESC));
}

void blacksmith_shop::refresh_count() {
    const int item = item_of_tab(tab_);
    const obj::item_data* const data = obj::item_table::getInstance().get_data_using_index(item);
    if (!data) return;
    txt_count_->set_text(
        lang_text(lang_enum::HAVE_COUNT, data->name(), obj::item_manager::getInstance().get_count(item)));
}

void blacksmith_shop::on_count(int in_index, int) {
    if (in_index == item_of_tab(tab_)) refresh_count();
}

bool blacksmith_shop::hide(bool in_use_tween) {
    popup_with::hide(in_use_tween);
    // Over the reinforcement screen the bar stays, since that screen shows it.
    if (!popup_manager::getInstance().is_show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT))
        popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

} // namespace packbound::contents::blacksmith_shop
