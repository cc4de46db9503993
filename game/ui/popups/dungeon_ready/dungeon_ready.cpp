#include "game/ui/popups/dungeon_ready/dungeon_ready.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/common_lib/font/font_finder.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_time.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/args/dungeon_enter_confirm_arg.h"
#include "game/ui/popup/args/dungeon_reward_arg.h"
#include "game/ui/popup/args/dungeon_special_enter_confirm_arg.h"
#include "game/ui/widgets/dungeon_picture_lines.h"

namespace packbound::ui::popups::dungeon_ready {
namespace {

namespace entry = logic::dungeon::dungeon_entry;
namespace special = logic::dungeon_special::dungeon_special_enum;
using logic::dungeon::data::dungeon_entry_data;
using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::user::user_data;
using tutorial::tutorial_manager;

// Places on the panel "bg", from its top left corner. The tabs along the top, 117 apart; under them, on the first
// night ground, what the tab offers and how entries are given, with the keys and the free entries on the right; the
// rows on the second.
constexpr engine::point TAB_PLACE{70, 22};
constexpr double TAB_PITCH = 117;
constexpr double TAB_WIDTH = 112;
constexpr double TAB_HEIGHT = 96;
// Each page stands right under the tab bar; what it holds is placed from the page's own top left.
constexpr double PAGE_TOP = TAB_PLACE.y + TAB_HEIGHT;
constexpr engine::rect DESC_BOX{40, 132 - PAGE_TOP, 428, 48};
constexpr engine::rect DESC2_BOX{40, 184 - PAGE_TOP, 428, 48};
constexpr engine::rect KEY_BOX{480, 132 - PAGE_TOP, 200, 48};
constexpr engine::rect FREE_BOX{480, 184 - PAGE_TOP, 200, 48};
constexpr engine::rect LIST_BOX{42, 256 - PAGE_TOP, 636, 608};
// A dungeon writes its name before it sets its buttons and its lock; a special mode and a weekday dungeon write their
// first line after them; an offer writes its amount and its bonus, then its price.
enum class row_steps { dungeon, special, cube, offer };
// Each tab's rows and the gaps between them, and where a row's button stands, from the row's top left. The bridge's
// services and the key shop's offers stand on a plate, the services with their badge, the offers with the key at the
// left turned 60 degrees back about its middle.
struct page_rows {
    double height;
    double gap;
    engine::point button{489, 12};
    const char* ground = nullptr;
    const char* icon = nullptr;
    /// The row writes its time on its price button's time line.
    bool shows_time = false;
    /// What each redraw of the row does, in its tab's own order; every row's lines keep the look they are made with.
    row_steps steps = row_steps::dungeon;
    /// The line under the picture is made before the first line, as a weekday dungeon's unlock line before its
    /// sure-cube count.
    bool makes_desc_first = false;
};
// The bridge's entrance and its three services stand still, all four filling the page: the services are as high as
// their button with a little room, on the plate drawn to their height.
constexpr double BRIDGE_ROW_HEIGHT = 128;
constexpr double BRIDGE_ROW_GAP = 8;
// A service's button, at the right end of its plate.
constexpr engine::point BRIDGE_BUTTON_PLACE{492, 2};
// The floor reserve's button: its word over the gold icon and the price yet to be chosen.
constexpr engine::rect RESERVE_LABEL_BOX{16, 27, 114, 32};
constexpr engine::rect RESERVE_GOLD_BOX{10, 66, 55, 56};
constexpr engine::rect RESERVE_COST_BOX{58, 76, 76, 39};
constexpr double RESERVE_LABEL_SIZE = 24;
constexpr double RESERVE_COST_SIZE = 30;
constexpr theme::color RESERVE_COST_COLOR = 0xFFCC00;
constexpr page_rows PAGE_ROWS[] = {{.height = 158, .gap = 11},
                                   {.height = 158, .gap = 11, .shows_time = true, .steps = row_steps::special},
                                   {BRIDGE_ROW_HEIGHT, BRIDGE_ROW_GAP, BRIDGE_BUTTON_PLACE, "shop/layer"},
                                   {.height = 158, .gap = 11, .steps = row_steps::cube, .makes_desc_first = true},
                                   {.height = 144,
                                    .gap = 12,
                                    .button = {486, 4},
                                    .ground = "shop/layer",
                                    .icon = "shop/key",
                                    .steps = row_steps::offer}};
// Where the plate under a row stretches when it is drawn lower than its picture: between its corners' stars.
constexpr engine::rect PLATE_GRID{40, 40, 556, 64};
// The services' name and what they do, at sizes that fit their lower rows.
constexpr double BRIDGE_TITLE_SIZE = 26;
constexpr double BRIDGE_DESC_SIZE = 19;
// The plate's gold rim keeps its distance from the plate's edge at any height; a service's lines stand inside it, the
// name at its top and two lines of what it does in the rest.
constexpr double PLATE_RIM_INSET = 10;
constexpr double PLATE_RIM_RIGHT = 474;
constexpr double BRIDGE_TITLE_HEIGHT = 34;
constexpr engine::point KEY_PLACE{36, 39};
constexpr double KEY_DEGREES = -60;
// A key offer's amount stands in the same place whether it has a bonus or not, the bonus under it.
constexpr double KEY_AMOUNT_HEIGHT = 108;
constexpr double KEY_BONUS_Y = 102;
constexpr double ROW_WIDTH = 636;
// The dungeons whose pictures have a band for their lines; the lines of any other stand at the row's top.
constexpr unsigned DUNGEON_PICTURES = 6;
// The rows' lines, which stand where the tab's pictures leave them room.
constexpr double LINE_X = 8;
constexpr double LINE_WIDTH = 620;
constexpr double LINE_HEIGHT_FACTOR = 1.4;
// The boss dungeon's name, and under it its clear-users or unlock line.
constexpr double SPECIAL_NAME_Y = 90;
constexpr double SPECIAL_DESC_Y = 118;
// A weekday dungeon's picture shows its day by signs; the row writes the sure-cube count at the top middle, and the
// unlock line under the picture's top band.
constexpr engine::rect CUBE_PITY_BOX{280, 4, 200, 70};
constexpr double CUBE_PITY_LEADING = -5;
constexpr double CUBE_UNLOCK_Y = 118;
// The touch area that opens the row's information: the left of the row, clear of its button.
constexpr double TOUCH_WIDTH = 460;
constexpr double TOUCH_AREA_ALPHA = 0.01;
constexpr engine::point CLOSE_CENTER{694, 10};
constexpr double TOKEN_SIZE = 44;
constexpr double TOKEN_STEP = 47;
constexpr double TOKEN_STEP_CROWDED = 37;
constexpr int TOKENS_UNCROWDED = 4;
// The ruby colour of free entries, on the night-blue ground of the page's lines.
constexpr theme::color TXT_COLOR_FREE = 0x00CCCC;
struct tab_face {
    const char* icon;
    lang_enum::text_id caption;
};
// In the order of the tab types.
constexpr tab_face TABS[] = {{"menu/dungeon", lang_enum::DUNGEON_TAB1},
                             {"menu/special_dungeon", lang_enum::DUNGEON_TAB2},
                             {"menu/infinite_dungeon", lang_enum::DUNGEON_TAB3},
                             {"menu/cube", lang_enum::DUNGEON_TAB4},
                             {"menu/shop", lang_enum::DUNGEON_TAB5}};
// The tabs' captions read white whether the tab is chosen or not; the chosen one shows its mark.
constexpr icon_tab::look TAB_LOOK{.caption_size = 18, .selected = theme::WHITE, .normal = theme::WHITE};
constexpr double PICTURE_SIZE = 112;
// The bridge's entrance: its picture at the top left at its own size, 560 x 200, the state line and the unlock or
// clear-user line on the picture's darker foot, and the enter button at its right end, level with the foot.
constexpr engine::rect ENTRANCE_NAME_BOX{8, 142, 476, 30};
constexpr engine::rect ENTRANCE_LINE_BOX{8, 172, 476, 28};
constexpr double ENTRANCE_NAME_SIZE = 20;
constexpr double ENTRANCE_LINE_SIZE = 18;
constexpr double ENTRANCE_HEIGHT = 200;
// The lock stands over the button at its own size, at (536, 50) of a row whose button stands at (489, 12).
constexpr engine::point LOCK_FROM_BUTTON{47, 38};
constexpr engine::rect BUY_FACE_GRID{30, 30, 84, 58};
constexpr int MOVE_LIMIT_FLOOR = 100;
constexpr int GOODS_MOVE_1F = 83;
constexpr int GOODS_MOVE_SELECT = 85;
constexpr int CUBE_ROWS[] = {special::INDEX_CUBE_DUNGEON_MON, special::INDEX_CUBE_DUNGEON_TUE,
                             special::INDEX_CUBE_DUNGEON_WED, special::INDEX_CUBE_DUNGEON_THU,
                             special::INDEX_CUBE_DUNGEON_FRI, special::INDEX_CUBE_DUNGEON_SAT};
// The bridge's lines read in aqua.
constexpr theme::color BRIDGE_LINE_COLOR = 0x00CCCC;
// The key goods, with the bonus that each shows.
struct key_goods {
    int type;
    int bonus_percent;
};
constexpr key_goods KEY_GOODS[] = {{59, 0}, {53, 0}, {54, 10}, {55, 30}, {56, 50}};
// The two lines of a row, at sizes of each tab's own: the dungeons' names and unlock lines, the boss dungeon's lines,
// a weekday dungeon's sure-cube count over its unlock line, and a key offer's amount large over its bonus.
struct line_sizes {
    double title;
    double desc;
};
constexpr line_sizes DUNGEON_LINES{20, 20}, SPECIAL_LINES{17, 17}, CUBE_LINES{16, 20}, KEY_LINES{50, 20};
constexpr double PAGE_DESC_SIZE = 19;
constexpr double CLOSE_LEADING = -5;
constexpr double KEY_COUNT_SIZE = 32;
constexpr double FREE_CAPTION_SIZE = 24;
constexpr int KEYS_SHOWN_IN_FULL = 9999;
// The dungeon that the dungeon tutorial leads into: the first to open.
constexpr int TUTORIAL_DUNGEON = 2;
// The special modes' countdown to their next free entry.
constexpr double TICK_MS = 1000;

popup_manager& popups() { return popup_manager::getInstance(); }
const auto& dungeons() { return logic::dungeon::data::local_data::getInstance(); }
const auto& specials() { return logic::dungeon_special::data::local_data::getInstance(); }

// A run is only worth a warning when the bag cannot take what it drops.
void after_bag_check(void (*in_go)(int), int in_index) {
    if (!logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return in_go(in_index);
    popups().show_common_popup(
        lang_text(lang_enum::INVEN_FULL), common_popup_btn_data{common_popup::BTN_CANCEL, {}},
        common_popup_btn_data{common_popup::BTN_OK, {&popups(), [in_go, in_index] { in_go(in_index); }}});
}

void ask(const std::string& in_question, engine::callback<> in_on_confirm) {
    logic::infinite_bridge::infinite_bridge_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_CONFIRM), in_question, std::move(in_on_confirm));
}

// A notice whose button only closes it.
void tell(const std::string& in_notice) {
    ask(in_notice, {&popups(), [] {}});
}

std::string lock_text(const dungeon_entry_data& in_row) {
    return lang_text(lang_enum::UNLOCK_AFTER_CLEAR2, logic::stage_data::stage_data_enum::str_lv(in_row.appear_level()),
                     in_row.appear_stage_level());
}

// The price of an entry as its confirmation will take it.
void set_price(entrance_info& io_row, const dungeon_entry_data& in_row, bool in_is_free) {
    if (in_is_free) {
        io_row.kind = entrance_info::offer::free;
    } else if (user_data::getInstance().key() >= in_row.key_cost()) {
        io_row.kind = entrance_info::offer::price;
        io_row.pay_type = logic::shop::shop_enum::PAY_TYPE_KEY;
        io_row.cost = in_row.key_cost();
    } else {
        io_row.kind = entrance_info::offer::price;
        io_row.pay_type = in_row.cost_type();
        io_row.cost = in_row.cost();
    }
}

// A single line of a row at that height, across the row.
engine::rect line_at(double in_y, double in_size) { return {LINE_X, in_y, LINE_WIDTH, in_size * LINE_HEIGHT_FACTOR}; }

// A dungeon is locked by the dungeons' rule, a special mode by the special modes' own.
bool is_locked(const logic::dungeon::data::dungeon_data& in_row) {
    return logic::dungeon::dungeon_manager::getInstance().is_locked(&in_row);
}
bool is_locked(const logic::dungeon_special::data::dungeon_special_data& in_row) {
    return logic::dungeon_special::dungeon_special_manager::getInstance().is_locked(&in_row);
}

template <class Row> entrance_info row_of(const Row& in_row, const std::string& in_folder) {
    entrance_info row;
    row.picture = fill_text("overview_img/dungeon/{0}/{1}.png", in_folder, in_row.index());
    row.title = in_row.name();
    row.is_locked = is_locked(in_row);
    if (row.is_locked) row.desc = lock_text(in_row);
    row.index = in_row.index();
    return row;
}

// A dungeon's button: the free entry while one is left or a paid entry never began, else its key price while the keys
// suffice, else its own.
void set_dungeon_price(entrance_info& io_row, const logic::dungeon::data::dungeon_data& in_dungeon) {
    set_price(io_row, in_dungeon, entry::payment_of(entry::DUNGEON, in_dungeon) == entry::payment::free);
}

// The dungeons: open ones first, the most demanding of them on top; locked ones after, the nearest first.
std::vector<const logic::dungeon::data::dungeon_data*> dungeon_order() {
    std::vector<const logic::dungeon::data::dungeon_data*> sorted;
    for (const auto& row : dungeons().data()) sorted.push_back(&row);
    const auto& manager = logic::dungeon::dungeon_manager::getInstance();
    std::ranges::stable_sort(sorted, [&](const auto* in_a, const auto* in_b) {
        const bool locked_a = manager.is_locked(in_a), locked_b = manager.is_locked(in_b);
        if (locked_a != locked_b) return !locked_a;
        const auto key = [](const auto* in_row) {
            return std::tuple(in_row->appear_level(), in_row->appear_stage_level(), in_row->index());
        };
        return locked_a ? key(in_a) < key(in_b) : key(in_b) < key(in_a);
    });
    return sorted;
}

entrance_info dungeon_look(const logic::dungeon::data::dungeon_data& in_dungeon) {
    const auto* const dungeon = &in_dungeon;
    entrance_info row = row_of(*dungeon, "normal");
    // The name on the picture's darker band, the unlock line under it.
    const double name_y = dungeon->index() < DUNGEON_PICTURES ? dungeon_picture_lines::name_y(dungeon->index()) : 0;
    row.title_box = line_at(name_y, DUNGEON_LINES.title);
    row.desc_box = line_at(name_y + dungeon_picture_lines::SECOND_LINE_BELOW, DUNGEON_LINES.desc);
    set_dungeon_price(row, *dungeon);
    row.press = [](int in_index) {
        tutorial::advance_tutorial();
        after_bag_check(
            [](int in_dungeon) {
                popups().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM,
                              dungeon_enter_confirm_arg{
                                  logic::dungeon::data::local_data::getInstance().get_data_using_index(in_dungeon)});
            },
            in_index);
    };
    row.touch = [](int in_index) {
        popups().show(
            popup_enums::POPUP_DUNGEON_REWARD,
            dungeon_reward_arg{logic::dungeon::data::local_data::getInstance().get_data_using_index(in_index)});
    };
    return row;
}

// A special mode's row; the boss dungeon's names the stage its next run plays.
entrance_info special_look(const logic::dungeon_special::data::dungeon_special_data& in_row) {
    const auto* const boss = &in_row;
    entrance_info row = row_of(*boss, "special");
    row.title = boss->index() == special::INDEX_BOSS_DUNGEON
                    ? lang_text(lang_enum::BOSS_DUNGEON_STATE, boss->name(),
                                logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count() + 1)
                    : boss->name();
    // Free with a token, or while a paid entry never began.
    set_price(row, *boss, entry::payment_of(entry::SPECIAL, *boss) == entry::payment::free);
    // The row serves the boss dungeon and the fire mountain; any other special row neither enters nor opens.
    row.press = [](int in_index) {
        if (in_index != special::INDEX_BOSS_DUNGEON && in_index != special::INDEX_FIRE_MOUNTAIN) return;
        after_bag_check(
            [](int in_row) {
                popups().show(
                    popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
                    dungeon_special_enter_confirm_arg{
                        logic::dungeon_special::data::local_data::getInstance().get_data_using_index(in_row)});
            },
            in_index);
    };
    row.touch = [](int in_index) {
        if (in_index == special::INDEX_BOSS_DUNGEON)
            popups().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
        else if (in_index == special::INDEX_FIRE_MOUNTAIN)
            popups().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    };
    return row;
}

void enter_bridge() {
    ask(lang_text(lang_enum::IB_ENTER_CONFIRM), {&popups(), [] {
                                                     game_manager& game = game_manager::getInstance();
                                                     game.game_type(game_enum::GAME_TYPE_INFINITE_DUNGEON);
                                                     game.dispatch_event(game_enum::EVENT_ENTER_GAME);
                                                     popups().hide(popup_enums::POPUP_DUNGEON_READY);
                                                 }});
}

// Pays the move to floor 1 at the price that its slot read; without that price nothing moves.
void move_to_first_floor(std::optional<logic::shop::cost_data> in_price) {
    auto& bridge = infinite_bridge_info_manager::getInstance();
    // Only a floor from which a rebirth could start is worth leaving.
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(bridge.current_stage()))
        return tell(lang_text(lang_enum::IB_1F_LIMIT, MOVE_LIMIT_FLOOR));
    const auto pay = [in_price] {
        if (!in_price || !user_data::getInstance().sub_cost(in_price->pay_type, in_price->cost, "")) return;
        logic::shop::shop_connect_manager::getInstance().buy_goods(GOODS_MOVE_1F, false, false);
        infinite_bridge_info_manager::getInstance().move_1f();
        logic::save_data::save_data_manager::getInstance().sync();
    };
    const int reserved = bridge.reserve_stage();
    ask(reserved == -1 ? lang_text(lang_enum::IB_1F_CONFIRM) : lang_text(lang_enum::IB_1F_WARNING, reserved),
        {&popups(), pay});
}

void choose_floor() {
    if (infinite_bridge_info_manager::getInstance().max_stage() < MOVE_LIMIT_FLOOR)
        return tell(lang_text(lang_enum::IB_MOVE_LIMIT));
    popups().show(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
}

void reserve_floor() {
    const auto& bridge = infinite_bridge_info_manager::getInstance();
    if (bridge.max_stage() < MOVE_LIMIT_FLOOR) return tell(lang_text(lang_enum::IB_RESERVE_LIMIT));
    const auto open = [] { popups().show(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT); };
    if (bridge.reserve_stage() == -1) return open();
    ask(lang_text(lang_enum::IB_RESERVE_ALREADY, bridge.reserve_stage()), {&popups(), open});
}

// The order of the weekday dungeons' rows, taken once: each of today's free dungeons goes to the front in turn, so
// on a weekday that day's dungeon leads and on Sunday they read from Saturday back to Monday.
std::vector<int> cube_order() {
    const auto& cubes = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    std::vector<int> order;
    for (const int index : CUBE_ROWS) {
        if (!specials().get_data_using_index(index)) continue;
        const int cube = logic::cube_dungeon::cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(index);
        if (cube < 0) continue;
        if (cubes.is_free_enable_day(cube))
            order.insert(order.begin(), index);
        else
            order.push_back(index);
    }
    return order;
}

// A weekday dungeon's button: free on its day while the free count lasts, or while a paid entry never began.
void set_cube_price(entrance_info& io_row, const logic::dungeon_special::data::dungeon_special_data& in_row) {
    const int cube =
        logic::cube_dungeon::cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row.index());
    set_price(io_row, in_row, logic::cube_dungeon::is_free_entry(cube) || logic::cube_dungeon::holds_credit(in_row));
}

std::vector<const logic::dungeon_special::data::dungeon_special_data*> cube_rows(const std::vector<int>& in_order) {
    std::vector<const logic::dungeon_special::data::dungeon_special_data*> rows;
    for (const int index : in_order)
        if (const auto* const row = specials().get_data_using_index(index)) rows.push_back(row);
    return rows;
}

entrance_info cube_look(const logic::dungeon_special::data::dungeon_special_data& in_row) {
    const auto& cubes = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    const auto* const row = &in_row;
    const int index = static_cast<int>(in_row.index());
    const int cube = logic::cube_dungeon::cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(index);
    entrance_info cell = row_of(*row, "special");
    // The picture shows the dungeon's day by its signs; the row says how many more runs make a grade-A cube
    // certain, and how the dungeon opens while it is locked.
    cell.title = cubes.str_fix_grade(cube);
    set_cube_price(cell, *row);
    cell.press = [](int in_index) {
        after_bag_check(
            [](int in_row) {
                popups().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM,
                              cube_dungeon_enter_confirm_arg{specials().get_data_using_index(in_row)});
            },
            in_index);
    };
    cell.touch = [](int in_index) {
        popups().show(
            popup_enums::POPUP_CUBE_DUNGEON_HELP,
            cube_dungeon_help_arg{
                logic::cube_dungeon::cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_index)});
    };
    return cell;
}

void buy_keys(int in_goods) {
    const auto* const goods = logic::shop::shop_item_data::local_data::getInstance().get_item(in_goods);
    if (!goods) return;
    popups().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        lang_text(lang_enum::KEY_BUY_CONFIRM, UserCurrency::thousandsSeperate(goods->value)),
        {&popups(), [in_goods] {
             logic::shop::shop_connect_manager::getInstance().buy_goods(in_goods, true, true);
             logic::save_data::save_data_manager::getInstance().sync();
         }});
}

// The key offers in the order of their goods, those the table lacks left out.
std::vector<const logic::shop::shop_item_data::shop_item_data*> shop_rows() {
    std::vector<const logic::shop::shop_item_data::shop_item_data*> rows;
    for (const key_goods& offer : KEY_GOODS)
        if (const auto* const goods = logic::shop::shop_item_data::local_data::getInstance().get_item(offer.type))
            rows.push_back(goods);
    return rows;
}

// The bonus belongs to the goods, not to the amount.
int key_bonus_percent(unsigned in_goods) {
    const auto* const offer = std::ranges::find(KEY_GOODS, static_cast<int>(in_goods), &key_goods::type);
    return offer == std::end(KEY_GOODS) ? 0 : offer->bonus_percent;
}

entrance_info shop_look(const logic::shop::shop_item_data::shop_item_data& in_goods) {
    const auto* const goods = &in_goods;
    const int bonus_percent = key_bonus_percent(goods->type);
    entrance_info row;
    row.title = fill_text("x{0}", goods->value);
    if (bonus_percent > 0) row.desc = fill_text("(+{0}%)", bonus_percent);
    row.kind = entrance_info::offer::price;
    row.pay_type = goods->pay_type;
    row.cost = goods->cost;
    row.index = static_cast<int>(goods->type);
    row.press = buy_keys;
    return row;
}

// The rows' buttons: the atlas's "btn_buy", stretched about its middle, or a kit button while the atlas lacks it.
kit::face buy_face(const engine::texture_atlas* in_atlas) {
    engine::texture* const face = in_atlas ? in_atlas->find_texture("btn_buy") : nullptr;
    return face ? kit::face{face, BUY_FACE_GRID} : kit::button_face(kit::hue::green);
}

// The price buttons' picture: with none they take no touch.
engine::texture* price_texture(const engine::texture_atlas* in_atlas) {
    return in_atlas ? in_atlas->find_texture("btn_buy") : nullptr;
}

engine::rect buy_box(const engine::texture_atlas* in_atlas, engine::point in_place) {
    engine::texture* const face = in_atlas ? in_atlas->find_texture("btn_buy") : nullptr;
    return {in_place.x, in_place.y, face ? face->width() : 144, face ? face->height() : 124};
}

// The touch area that opens a row's information: the "btn_buy" button stretched over the left of the row, all but
// invisible, without a click.
kit::button* add_touch_area(engine::container* in_parent, const engine::texture_atlas* in_atlas, double in_height,
                            engine::callback<> in_touch) {
    kit::button* const area =
        kit::add_button(in_parent, {0, 0, TOUCH_WIDTH, in_height}, buy_face(in_atlas), "", std::move(in_touch), false);
    area->set_alpha(TOUCH_AREA_ALPHA);
    return area;
}

// Stamped over the button's caption, it takes the button out of play.
engine::image* add_lock(engine::container* in_parent, const engine::rect& in_button) {
    engine::texture* const face = common_texture(embed_image_common_name::lock);
    engine::image* const lock = kit::add_icon(in_parent,
                                              {in_button.x + LOCK_FROM_BUTTON.x, in_button.y + LOCK_FROM_BUTTON.y,
                                               face ? face->width() : 0, face ? face->height() : 0},
                                              face);
    lock->set_dimming(true);
    return lock;
}

/// The button that enters for free, on the atlas's "btn_buy", its caption "Free Entry" unless told otherwise. It
/// carries no count.
class dungeon_free_btn : public engine::sprite {
public:
    /// Without a picture or a press it has no button; whoever holds it puts it in its place.
    dungeon_free_btn(engine::texture* in_texture, engine::callback<> in_press) {
        if (!in_press || !in_texture) return;
        btn_ = kit::add_button(this, {0, 0, in_texture->width(), in_texture->height()},
                               kit::face{in_texture, BUY_FACE_GRID}, lang_text(lang_enum::ENTER_FREE),
                               std::move(in_press), false, theme::BUTTON.sized(FREE_CAPTION_SIZE));
    }

    /// The count is not shown.
    bool set_info(int /*in_count*/) { return true; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Replaces the caption.
    void text(std::string_view in_text) {
        if (btn_) btn_->caption()->set_text(in_text);
    }

private:
    engine::ref<kit::button> btn_;
};

// A line of a row: where it stands, its size and colour, whether it wraps, how it sits in its box, and its leading.
struct line_look {
    engine::rect box;
    double size = 0;
    theme::color color = theme::LIGHT;
    bool wraps = false;
    text_align_enum valign = text_align_enum::TOP;
    double leading = 0;
};

// A tab's lines: the first, the one under it, and the clear-users line where the row has one. A redraw only writes
// them, shows or hides them, and places a dungeon's two on its picture.
struct row_lines {
    line_look title;
    line_look desc;
    line_look clear_users;
};

row_lines lines_of(row_steps in_steps, const engine::rect& in_beside, double in_height) {
    switch (in_steps) {
    case row_steps::dungeon:
        return {{line_at(0, DUNGEON_LINES.title), DUNGEON_LINES.title, theme::LIGHT},
                {line_at(0, DUNGEON_LINES.desc), DUNGEON_LINES.desc, theme::LIGHT_BAD},
                {}};
    case row_steps::special:
        // The name over the clear-users line, and in the clear-users line's place the unlock line.
        return {{line_at(SPECIAL_NAME_Y, SPECIAL_LINES.title), SPECIAL_LINES.title, theme::LIGHT},
                {line_at(SPECIAL_DESC_Y, SPECIAL_LINES.desc), SPECIAL_LINES.desc, theme::LIGHT_BAD},
                {line_at(SPECIAL_DESC_Y, SPECIAL_LINES.desc), SPECIAL_LINES.desc, theme::LIGHT_MUTED}};
    case row_steps::cube:
        // The sure-cube count at the top middle, the unlock line under the picture's top band.
        return {{CUBE_PITY_BOX, CUBE_LINES.title, theme::LIGHT, true, text_align_enum::TOP, CUBE_PITY_LEADING},
                {line_at(CUBE_UNLOCK_Y, CUBE_LINES.desc), CUBE_LINES.desc, theme::LIGHT_BAD},
                {}};
    case row_steps::offer:
        // The amount beside the key, a little over the row's middle, the bonus under it above the plate's rim.
        return {{{in_beside.x, in_beside.y, in_beside.width, KEY_AMOUNT_HEIGHT},
                 KEY_LINES.title,
                 theme::LIGHT,
                 true,
                 text_align_enum::CENTER},
                {{in_beside.x, KEY_BONUS_Y, in_beside.width, in_height - PLATE_RIM_INSET - KEY_BONUS_Y},
                 KEY_LINES.desc,
                 theme::LIGHT_MUTED,
                 true,
                 text_align_enum::CENTER},
                {}};
    }
    return {};
}

engine::text_field* add_line(engine::container* in_row, const line_look& in_look) {
    engine::text_field* const text = ui_util::init_text(
        in_row, in_look.box.x, in_look.box.y, in_look.box.width, in_look.box.height, in_look.size, in_look.color,
        font_finder::title_font_vexel(), text_align_enum::LEFT, in_look.valign, static_cast<int>(in_look.leading));
    if (!in_look.wraps) text->set_word_wrap(false);
    return text;
}

// What each tab's rows hold, in the order they are made. A dungeon: its picture, its name and unlock lines, the touch
// area over them, its price button, its free entry button and the lock.
struct dungeon_row_fields {
    engine::ref<user_pic> banner_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<kit::button> btn_touch_;
    engine::ref<buy_btn> btn_price_;
    engine::ref<dungeon_free_btn> btn_free_;
    engine::ref<engine::image> img_lock_;
};
// A special mode: its picture, its name, unlock and clear-users lines, the touch area, its price button with a time
// line, its free entry button and the lock.
struct special_row_fields {
    engine::ref<user_pic> banner_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_clear_user_count_;
    engine::ref<kit::button> btn_touch_;
    engine::ref<buy_cooltime_btn> btn_price_;
    engine::ref<dungeon_free_btn> btn_free_;
    engine::ref<engine::image> img_lock_;
};
// A weekday dungeon: its picture, its unlock line, then its sure-cube count (its first line), the touch area, its
// price button, its free entry button and the lock.
struct cube_row_fields {
    engine::ref<user_pic> banner_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<kit::button> btn_touch_;
    engine::ref<buy_cooltime_btn> btn_price_;
    engine::ref<dungeon_free_btn> btn_free_;
    engine::ref<engine::image> img_lock_;
};
// A key offer: its plate, the key, its amount and its bonus, and its price button.
struct offer_row_fields {
    engine::ref<engine::display_object> img_ground_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<buy_btn> btn_price_;
};
// A mode's way in: its picture with a touch area that opens its information, a free entry and a lock.
template <class Fields>
concept entry_fields = requires(Fields& in_row) {
    in_row.banner_;
    in_row.btn_touch_;
    in_row.btn_free_;
    in_row.img_lock_;
};
template <class Fields>
concept offer_fields = requires(Fields& in_row) {
    in_row.img_ground_;
    in_row.img_icon_;
};
template <class Fields>
concept clear_users_fields = requires(Fields& in_row) {
    in_row.txt_clear_user_count_;
};

// One row of any tab, holding its tab's own parts: drawn from what its record says as the row is redrawn.
template <class Fields> class entrance_row : public row_layer, protected Fields {
private:
    void init() override {
        const page_rows& tab = rows();
        const engine::texture_atlas* const art = atlas();
        const double height = tab.height;
        if constexpr (offer_fields<Fields>) {
            engine::texture* const ground = tab.ground && art ? art->find_texture(tab.ground) : nullptr;
            if (ground && ground->height() == height)
                this->img_ground_ = ui_util::init_img(this, art, tab.ground);
            else if (ground)
                this->img_ground_ = kit::add_face(this, {ground, PLATE_GRID}, {0, 0, ground->width(), height});
            if (engine::image* const icon = tab.icon ? ui_util::init_img(this, art, tab.icon) : nullptr) {
                icon->center_pivot();
                icon->set_position(KEY_PLACE.x + icon->width() / 2, KEY_PLACE.y + icon->height() / 2);
                icon->set_rotation(KEY_DEGREES * engine::PI / 180);
                this->img_icon_ = icon;
            }
        }
        // The picture under everything, then the lines, the touch area over them, the buttons, and the lock on top.
        if constexpr (entry_fields<Fields>) this->banner_ = add_child(engine::make<user_pic>().get());
        const engine::rect button = buy_box(art, tab.button);
        const double text_x = PICTURE_SIZE + theme::GRID * 4;
        const double text_width = button.x - theme::GRID * 2 - text_x;
        const engine::rect beside{text_x, theme::GRID, text_width, height - 2 * theme::GRID};
        // Every row's lines are set in the title font, each made in its tab's look: the entrances' name, unlock and
        // clear-users lines, an offer's amount and bonus.
        const row_lines lines = lines_of(tab.steps, beside, height);
        if (tab.makes_desc_first) this->txt_desc_ = add_line(this, lines.desc);
        this->txt_title_ = add_line(this, lines.title);
        if (!tab.makes_desc_first) this->txt_desc_ = add_line(this, lines.desc);
        if constexpr (clear_users_fields<Fields>) this->txt_clear_user_count_ = add_line(this, lines.clear_users);
        if constexpr (entry_fields<Fields>)
            this->btn_touch_ = add_touch_area(this, art, height, unless_dragged({this, &entrance_row::touch}));
        using price_button = std::remove_pointer_t<decltype(this->btn_price_.get())>;
        this->btn_price_ = add_child(
            engine::make<price_button>(price_texture(art), clicks_unless_dragged({this, &entrance_row::press})).get());
        this->btn_price_->set_position(button.x, button.y);
        if constexpr (entry_fields<Fields>) {
            this->btn_free_ = add_child(engine::make<dungeon_free_btn>(
                price_texture(art), clicks_unless_dragged({this, &entrance_row::press})));
            this->btn_free_->set_position(button.x, button.y);
            this->img_lock_ = add_lock(this, button);
        }
    }

public:
    void refresh() override {
        // A fast fling redraws every row once it ends.
        if (is_strong_auto_move()) return;
        redraw();
    }

private:
    // An entrance's row answers false to its redraw, drawn or not.
    bool refresh_answer() const override { return false; }

    void draw(const entrance_info& row) {
        if constexpr (entry_fields<Fields>) {
            if (rows().steps == row_steps::dungeon)
                draw_dungeon(row);
            else
                draw_mode(row);
        } else {
            draw_offer(row);
        }
    }

    // A dungeon: its picture, its name, its buttons, its lock and unlock line, then the places of its two lines.
    void draw_dungeon(const entrance_info& row) {
        if (!row.picture.empty()) this->banner_->set_pic_using_url("", img_path(row.picture));
        this->txt_title_->set_text(row.title);
        draw_buttons(row);
        this->btn_price_->set_touchable(!row.is_locked);
        this->btn_free_->set_touchable(!row.is_locked);
        this->img_lock_->set_visible(row.is_locked);
        this->txt_desc_->set_visible(row.is_locked);
        if (row.is_locked) this->txt_desc_->set_text(row.desc);
        this->txt_title_->set_position(row.title_box.x, row.title_box.y);
        this->txt_desc_->set_position(row.desc_box.x, row.desc_box.y);
    }

    // A special mode or a weekday dungeon: its picture, its buttons, its lock, then its first line (the mode's name, or
    // the runs left to a sure grade-A cube).
    void draw_mode(const entrance_info& row) {
        if (!row.picture.empty()) this->banner_->set_pic_using_url("", img_path(row.picture));
        draw_buttons(row);
        draw_lock(row);
        this->txt_title_->set_text(row.title);
    }

    // An offer: its amount, its bonus where it has one, then its price.
    void draw_offer(const entrance_info& row) {
        this->txt_title_->set_text(row.title);
        if (row.desc.empty()) {
            this->txt_desc_->set_visible(false);
        } else {
            this->txt_desc_->set_text(row.desc);
            this->txt_desc_->set_visible(true);
        }
        this->btn_price_->set_info(row.pay_type, row.cost);
    }

    // The free entry or the price, whichever the row offers now.
    void draw_buttons(const entrance_info& row) {
        // The free button first, then the price button and its price.
        if constexpr (entry_fields<Fields>) this->btn_free_->set_visible(row.kind == entrance_info::offer::free);
        this->btn_price_->set_visible(row.kind == entrance_info::offer::price);
        if (row.kind != entrance_info::offer::price) return;
        if constexpr (requires { this->btn_price_->set_info2(0, 0.0, std::string()); }) {
            if (rows().shows_time) {
                this->btn_price_->set_info2(row.pay_type, row.cost, row.note);
                return;
            }
        }
        this->btn_price_->set_info(row.pay_type, row.cost);
    }

    // A locked row keeps its buttons, which take no touches there, under the lock, with the line that tells how it
    // unlocks in the place of the clear-users line, where the row has one; open, the other way round.
    void draw_lock(const entrance_info& row) {
        this->btn_price_->set_touchable(!row.is_locked);
        this->btn_free_->set_touchable(!row.is_locked);
        if (row.is_locked) {
            this->img_lock_->set_visible(true);
            if constexpr (clear_users_fields<Fields>) this->txt_clear_user_count_->set_visible(false);
            this->txt_desc_->set_visible(true);
            this->txt_desc_->set_text(row.desc);
        } else {
            this->img_lock_->set_visible(false);
            this->txt_desc_->set_visible(false);
            if constexpr (clear_users_fields<Fields>) this->txt_clear_user_count_->set_visible(true);
        }
    }

protected:
    /// How the rows of its tab look.
    virtual const page_rows& rows() const = 0;
    /// The row is in one of the list's displays with a record.
    bool has_record() const { return owner() && index() >= 0; }
    /// Where the free entry button stands on the screen, as large as the price button; none while it is hidden.
    std::optional<engine::rect> free_button_rect() const requires entry_fields<Fields> {
        const auto has_button = [this] {
            for (int at = 0; at < this->btn_free_->num_children(); ++at)
                if (dynamic_cast<const kit::button*>(this->btn_free_->child_at(at))) return true;
            return false;
        };
        if (!this->btn_free_ || !this->btn_free_->visible() || !has_button()) return std::nullopt;
        position corner;
        ui_util::get_root_pos(this->btn_free_.get(), corner);
        return engine::rect{corner.x(), corner.y(), this->btn_price_->width(), this->btn_price_->height()};
    }

    /// What the row's record says now.
    virtual entrance_info look() const = 0;
    /// Redraws what the row's record now says.
    void redraw() { draw(look()); }
    /// Writes only the row's first line anew from what its record now says; the rest stays as drawn.
    void redraw_title() { this->txt_title_->set_text(look().title); }
    /// Sets only the two buttons anew from what the record now says, `in_note` over the price: the picture, the
    /// lines and the lock stay.
    void redraw_buttons(std::string_view in_note = {}) {
        entrance_info now = look();
        now.note = in_note;
        draw_buttons(now);
    }
    /// Writes the clear-users line.
    void write_clear_users(std::string_view in_text) requires clear_users_fields<Fields> {
        this->txt_clear_user_count_->set_text(in_text);
    }

private:
    // Lets go of its images, its texts, its picture and its buttons, in that order.
    void on_dispose() override {
        const auto release = [](engine::display_object* in_part) {
            if (in_part) in_part->remove_from_parent(true);
        };
        if constexpr (offer_fields<Fields>) {
            release(this->img_ground_.get());
            release(this->img_icon_.get());
        }
        if constexpr (entry_fields<Fields>) release(this->img_lock_.get());
        release(this->txt_title_.get());
        release(this->txt_desc_.get());
        if constexpr (clear_users_fields<Fields>) release(this->txt_clear_user_count_.get());
        if constexpr (entry_fields<Fields>) {
            release(this->banner_.get());
            release(this->btn_touch_.get());
        }
        release(this->btn_price_.get());
        if constexpr (entry_fields<Fields>) release(this->btn_free_.get());
        row_layer::on_dispose();
    }

    // Both read the record as it stands at the touch; a row without one ignores it.
    void press() {
        if (!has_record()) return;
        const entrance_info now = look();
        if (now.is_locked || !now.press) return;
        now.press(now.index);
    }

    void touch() {
        if (!has_record()) return;
        const entrance_info now = look();
        if (now.touch) now.touch(now.index);
    }
};

/// A tab of the entrance: a press on it also moves any running tutorial on.
} // namespace

namespace tab {

tab_btn::tab_btn(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_texture,
                 std::string_view in_label, tab_list* in_owner)
    : icon_tab(in_type, in_atlas, {0, 0, TAB_WIDTH, TAB_HEIGHT}, "", in_label, [&] {
          icon_tab::look look = TAB_LOOK;
          look.face = in_texture;
          return look;
      }()) {
    owner_ = in_owner;
}

void tab_btn::onClick() {
    icon_tab::onClick();
    tutorial::advance_tutorial();
}

std::optional<engine::rect> tab_btn::get_btn_rect() const {
    if (!btn_) return std::nullopt;
    position corner;
    ui_util::get_root_pos(btn_.get(), corner);
    return engine::rect{corner.x(), corner.y(), btn_->width(), btn_->height()};
}

tab_list::tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}

void tab_list::init(const engine::texture_atlas* in_atlas) {
    // Each tab stands the pitch right of the last one placed.
    int placed = 0;
    for (int at = 0; at < std::ssize(TABS); ++at) {
        if (!in_atlas->find_texture(TABS[at].icon)) continue;
        const engine::ref<tab_btn> tab =
            engine::make<tab_btn>(at, in_atlas, TABS[at].icon, lang_text(TABS[at].caption), this);
        tab->set_position(placed++ * TAB_PITCH, 0);
        add_tab(this, tab.get());
    }
}

std::optional<engine::rect> tab_list::get_btn_rect(int in_type) const {
    const auto* const tab = static_cast<const tab_btn*>(get_tab(this, in_type));
    return tab ? tab->get_btn_rect() : std::nullopt;
}

} // namespace tab

namespace infinite_dungeon {

// The bridge's entrance, over its services and scrolling with them: the bridge's picture at its own size at the top
// left, the state line and the unlock or clear-user line under it, a touch area over those that opens the bridge's
// overview, and the enter button at the right end under its lock.
class entrance : public engine::sprite {
public:
    /// Builds its widgets from the atlas: the picture, the three lines, the touch area, the enter button and the lock.
    explicit entrance(const engine::texture_atlas* in_atlas) {
        pic_layer_ = add_child(engine::make<user_pic>().get());
        const theme::text_style line = theme::BODY_LIGHT.sized(ENTRANCE_LINE_SIZE).titled();
        txt_name_ = kit::add_text(this, ENTRANCE_NAME_BOX, "",
                                  line.sized(ENTRANCE_NAME_SIZE).colored(BRIDGE_LINE_COLOR), text_align_enum::LEFT);
        txt_stage_clear_ =
            kit::add_text(this, ENTRANCE_LINE_BOX, "", line.colored(theme::WHITE), text_align_enum::LEFT);
        // Nothing counts the players who cleared the bridge, so this line stays empty.
        txt_clear_user_count_ =
            kit::add_text(this, ENTRANCE_LINE_BOX, "", line.colored(BRIDGE_LINE_COLOR), text_align_enum::LEFT);
        btn_touch_ = add_touch_area(this, in_atlas, ENTRANCE_HEIGHT,
                                    {this, [this] {
                                         if (data_) popups().show(popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
                                     }});
        const engine::rect button = buy_box(in_atlas, {});
        const engine::rect place{ROW_WIDTH - button.width, ENTRANCE_HEIGHT - button.height, button.width,
                                 button.height};
        btn_free_ = add_child(engine::make<dungeon_free_btn>(
            price_texture(in_atlas), engine::callback<>{this, [this] {
                                                            if (!data_ || is_locked(*data_)) return;
                                                            // The question comes up with the click.
                                                            if (data_->index() == special::INDEX_INFINITE_BRIDGE)
                                                                enter_bridge();
                                                            play_click();
                                                        }}));
        btn_free_->set_position(place.x, place.y);
        btn_free_->text(lang_text(lang_enum::DUNGEON_ENTER));
        img_lock_ = add_lock(this, place);
    }

    /// The special row shown; false for none.
    bool set_info(const logic::dungeon_special::data::dungeon_special_data* in_data) {
        data_ = in_data;
        return data_ != nullptr;
    }
    /// Shows the row as it stands now, loading its picture when asked; without a row it stays as built.
    void refresh(bool in_load_picture) {
        if (!data_) return;
        if (in_load_picture)
            pic_layer_->set_pic_using_url("",
                                          img_path(fill_text("overview_img/dungeon/special/{0}.png", data_->index())));
        refresh_btn({});
        if (is_locked(*data_)) {
            btn_free_->set_touchable(false);
            img_lock_->set_visible(true);
            txt_clear_user_count_->set_visible(false);
            txt_stage_clear_->set_visible(true);
            txt_stage_clear_->set_text(lock_text(*data_));
        } else {
            btn_free_->set_touchable(true);
            img_lock_->set_visible(false);
            txt_stage_clear_->set_visible(false);
            txt_clear_user_count_->set_visible(true);
        }
        refresh_clear_count();
    }
    /// The bridge's cycle and floor; false for any other row.
    bool refresh_clear_count() {
        if (!data_ || data_->index() != special::INDEX_INFINITE_BRIDGE) return false;
        const auto& progress = infinite_bridge_info_manager::getInstance();
        txt_name_->set_text(
            lang_text(lang_enum::IB_STATE, data_->name(), progress.revival_count() + 1, progress.current_stage()));
        return true;
    }
    /// The enter button always shows; the text is not used.
    bool refresh_btn(std::string_view /*in_text*/) {
        btn_free_->set_visible(true);
        return true;
    }
    bool set_clear_user_count(int in_count) {
        if (in_count < 0) return false;
        txt_clear_user_count_->set_text(lang_text(lang_enum::IB_CLEAR_USER, in_count));
        return true;
    }
    /// The special row's index, -1 without a row.
    int dungeon_index() const { return data_ ? data_->index() : -1; }

protected:
    // Frees its widgets, then drops the row.
    void on_dispose() override {
        img_lock_.dispose_and_reset();
        pic_layer_.dispose_and_reset();
        txt_name_.dispose_and_reset();
        txt_stage_clear_.dispose_and_reset();
        txt_clear_user_count_.dispose_and_reset();
        btn_touch_.dispose_and_reset();
        btn_free_.dispose_and_reset();
        data_ = nullptr;
        sprite::on_dispose();
    }

private:
    engine::ref<engine::image> img_lock_;
    engine::ref<user_pic> pic_layer_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_stage_clear_;
    engine::ref<engine::text_field> txt_clear_user_count_;
    engine::ref<kit::button> btn_touch_;
    engine::ref<dungeon_free_btn> btn_free_;
    const logic::dungeon_special::data::dungeon_special_data* data_ = nullptr;
};

namespace slot {

/// One of the bridge's services on the plate "shop/layer": the badge, its name at the top of its box over what it does
/// (centred in its own), both in aqua, and the price button at the right end, dimmed while the bridge is locked.
class slot_abstract : public engine::sprite {
public:
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Builds the plate, the badge and the two lines, then the price button unless the service puts a button of its
    /// own in its place; the service's texts follow once it is built.
    slot_abstract(const engine::texture_atlas* in_atlas, bool in_has_price_btn) {
        if (engine::texture* const ground = in_atlas ? in_atlas->find_texture("shop/layer") : nullptr)
            img_bg_ = kit::add_face(this, {ground, PLATE_GRID}, {0, 0, ground->width(), BRIDGE_ROW_HEIGHT});
        img_icon_ = ui_util::init_img(this, in_atlas, "infinite_bridge/reset", theme::GRID * 2, 0);
        if (img_icon_) img_icon_->set_y((BRIDGE_ROW_HEIGHT - img_icon_->height()) / 2);
        const engine::rect button = buy_box(in_atlas, BRIDGE_BUTTON_PLACE);
        const double text_x =
            img_icon_ ? img_icon_->x() + img_icon_->width() + theme::GRID * 2 : PICTURE_SIZE + theme::GRID * 2;
        const double text_right = std::min(button.x, PLATE_RIM_RIGHT) - theme::GRID;
        const double text_width = text_right - text_x;
        const double top = PLATE_RIM_INSET + theme::GRID / 4;
        const double desc_y = top + BRIDGE_TITLE_HEIGHT;
        const double desc_height = BRIDGE_ROW_HEIGHT - PLATE_RIM_INSET - desc_y;
        const theme::text_style line = theme::BODY_LIGHT.colored(BRIDGE_LINE_COLOR).titled();
        txt_title_ = kit::add_text(this, {text_x, top, text_width, BRIDGE_TITLE_HEIGHT}, "",
                                   line.sized(BRIDGE_TITLE_SIZE), text_align_enum::LEFT, text_align_enum::TOP);
        txt_desc_ = kit::add_text(this, {text_x, desc_y, text_width, desc_height}, "", line.sized(BRIDGE_DESC_SIZE),
                                  text_align_enum::LEFT, text_align_enum::CENTER);
        if (!in_has_price_btn) return;
        btn_buy_ = add_child(
            engine::make<buy_btn>(price_texture(in_atlas), engine::callback<>{this, [this] { on_touch(); }}).get());
        btn_buy_->set_position(button.x, button.y);
    }

    void init() override { set_info(); }
    virtual void set_info() = 0;
    virtual void on_touch() = 0;
    void on_dispose() override {
        img_bg_.dispose_and_reset();
        img_icon_.dispose_and_reset();
        txt_title_.dispose_and_reset();
        txt_desc_.dispose_and_reset();
        btn_buy_.dispose_and_reset();
        sprite::on_dispose();
    }

    /// Dims the price button while the bridge is locked; nothing changes without the bridge's row.
    void refresh_btn() {
        const auto* const bridge = specials().get_data_using_index(special::INDEX_INFINITE_BRIDGE);
        if (!bridge || !btn_buy_) return;
        btn_buy_->enabled(!is_locked(*bridge));
    }

    engine::ref<engine::display_object> img_bg_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<buy_btn> btn_buy_;
};

/// Back to floor 1 for the price of its goods, read when the slot is built.
class move_1f : public slot_abstract {
public:
    explicit move_1f(const engine::texture_atlas* in_atlas) : slot_abstract(in_atlas, true) {}

protected:
    void set_info() override {
        if (const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(GOODS_MOVE_1F))
            cost_data_.emplace(*price);
        if (!cost_data_) return;
        txt_title_->set_text(lang_text(lang_enum::IB_1F));
        txt_desc_->set_text(lang_text(lang_enum::IB_1F_DESC));
        btn_buy_->set_info(cost_data_->pay_type, cost_data_->cost);
        refresh_btn();
    }
    void on_touch() override { move_to_first_floor(cost_data_); }
    // The widgets go first, then the price.
    void on_dispose() override {
        img_bg_.dispose_and_reset();
        img_icon_.dispose_and_reset();
        txt_title_.dispose_and_reset();
        txt_desc_.dispose_and_reset();
        btn_buy_.dispose_and_reset();
        cost_data_.reset();
        engine::sprite::on_dispose();
    }

private:
    std::optional<logic::shop::cost_data> cost_data_;
};

/// Opens the floor move, where the floor and its payment are chosen.
class move_select : public slot_abstract {
public:
    explicit move_select(const engine::texture_atlas* in_atlas) : slot_abstract(in_atlas, true) {}

protected:
    void set_info() override {
        txt_title_->set_text(lang_text(lang_enum::IB_MOVE));
        txt_desc_->set_text(lang_text(lang_enum::IB_MOVE_DESC));
        if (const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(GOODS_MOVE_SELECT))
            btn_buy_->set_info(price->pay_type, price->cost);
        refresh_btn();
    }
    void on_touch() override { choose_floor(); }
};

/// The floor reserve's button: "btn_buy" under the word RESERVE, with the gold icon at its lower left beside a price
/// that is only known once a floor is chosen.
class btn_floor_reserve : public engine::sprite {
public:
    btn_floor_reserve(const engine::texture_atlas* in_atlas, engine::callback<> in_press) {
        const engine::rect box = buy_box(in_atlas, {});
        btn_ = kit::add_button(this, {0, 0, box.width, box.height}, buy_face(in_atlas), "", std::move(in_press), false);
        img_gold_ = kit::add_icon(btn_->contents(), RESERVE_GOLD_BOX, common_texture(embed_image_common_name::gold));
        txt_ = kit::add_text(btn_->contents(), RESERVE_LABEL_BOX, lang_text(lang_enum::RESERVE),
                             theme::text_style{RESERVE_LABEL_SIZE, BRIDGE_LINE_COLOR}.titled());
        txt_cost_ = kit::add_text(btn_->contents(), RESERVE_COST_BOX, "?????",
                                  theme::text_style{RESERVE_COST_SIZE, RESERVE_COST_COLOR}.titled());
    }

protected:
    void on_dispose() override {
        btn_.dispose_and_reset();
        img_gold_.dispose_and_reset();
        txt_.dispose_and_reset();
        txt_cost_.dispose_and_reset();
        sprite::on_dispose();
    }

private:
    engine::ref<kit::button> btn_;
    engine::ref<engine::image> img_gold_;
    engine::ref<engine::text_field> txt_;
    engine::ref<engine::text_field> txt_cost_;
};

/// Opens the floor reserve; its button is never dimmed, locked bridge or not.
class floor_reserve : public slot_abstract {
public:
    /// Its button stands where the price button would.
    explicit floor_reserve(const engine::texture_atlas* in_atlas) : slot_abstract(in_atlas, false) {
        const engine::rect box = buy_box(in_atlas, BRIDGE_BUTTON_PLACE);
        btn_ = add_child(
            engine::make<btn_floor_reserve>(in_atlas, engine::callback<>{this, [this] { on_touch(); }}).get());
        btn_->set_position(box.x, box.y);
    }

protected:
    void set_info() override {
        txt_title_->set_text(lang_text(lang_enum::IB_RESERVE));
        txt_desc_->set_text(lang_text(lang_enum::IB_RESERVE_DESC));
    }
    void on_touch() override { reserve_floor(); }
    // Its button goes where the price button would, after the texts.
    void on_dispose() override {
        img_bg_.dispose_and_reset();
        img_icon_.dispose_and_reset();
        txt_title_.dispose_and_reset();
        txt_desc_.dispose_and_reset();
        btn_.dispose_and_reset();
        engine::sprite::on_dispose();
    }

private:
    engine::ref<btn_floor_reserve> btn_;
};

} // namespace slot

} // namespace infinite_dungeon

namespace {

// A page's own list, made in the page as it stands and held as the page's list; false when the page has one already.
template <class List>
bool make_own_list(engine::ref<list_obj>& io_holder, engine::texture_atlas* in_atlas, engine::container* in_page) {
    if (io_holder) return false;
    io_holder = engine::make<List>(in_atlas, in_page).get();
    return true;
}

// The page's list as its own kind; null before it is made.
template <class List> List* own_list(const engine::ref<list_obj>& in_holder) {
    return static_cast<List*>(in_holder.get());
}

engine::text_field* add_desc2(engine::container* in_parent, std::string_view in_text) {
    return kit::add_text(in_parent, DESC2_BOX, in_text, theme::CAPTION_LIGHT, text_align_enum::LEFT);
}

engine::text_field* add_free_count(engine::container* in_parent, std::string_view in_text = {}) {
    return kit::add_text(in_parent, FREE_BOX, in_text, theme::BODY_LIGHT.colored(TXT_COLOR_FREE),
                         text_align_enum::RIGHT);
}

} // namespace

key_info::key_info(const engine::texture_atlas* in_atlas) {
    ui_util::init_img(this, in_atlas, "dungeon/key_bg");
    kit::add_icon(this, {theme::GRID, 4, KEY_BOX.height - 8, KEY_BOX.height - 8},
                  common_texture(embed_image_common_name::key));
    txt_count_ = kit::add_text(this, {KEY_BOX.height, 0, KEY_BOX.width - KEY_BOX.height - theme::GRID, KEY_BOX.height},
                               "", theme::BODY_LIGHT.sized(KEY_COUNT_SIZE).titled(), text_align_enum::RIGHT);
}

bool key_info::refresh() {
    const int keys = engine::to_int(user_data::getInstance().key());
    txt_count_->set_text(keys < KEYS_SHOWN_IN_FULL ? fill_text("x{0}", keys) : std::to_string(keys));
    return true;
}

bool dungeon_ready_part_abstract::init_text(std::string_view in_text) {
    txt_desc_ = ui_util::init_text(this, DESC_BOX.x, DESC_BOX.y, DESC_BOX.width, DESC_BOX.height, PAGE_DESC_SIZE,
                                   theme::LIGHT, font_finder::title_font_vexel(), text_align_enum::LEFT,
                                   text_align_enum::TOP, static_cast<int>(CLOSE_LEADING));
    txt_desc_->set_text(in_text);
    return true;
}

void dungeon_ready_part_abstract::on_dispose() {
    txt_desc_.dispose_and_reset();
    part_abstract::on_dispose();
}

namespace {

// The key box, standing in the page's top right corner.
key_info* add_key_info(engine::container* in_page, const engine::texture_atlas* in_atlas) {
    key_info* const box = in_page->add_child(engine::make<key_info>(in_atlas).get());
    box->set_position(KEY_BOX.x, KEY_BOX.y);
    return box;
}

std::string free_count_text(int in_count) { return lang_text(lang_enum::ENTER_FREE_COUNT2, in_count); }

int dungeon_free_count() { return logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(); }

int cube_free_count() { return logic::cube_dungeon::cube_dungeon_manager::getInstance().free_count(); }

} // namespace

// The dungeons.

namespace {

/// A tab's own list of the table's records: rows of that tab's look, five displays serving all its records, with the
/// records' order taken when the list is made.
template <class Record> class tab_rows : public list_view<const Record*> {
public:
    /// It joins its page before its scrolling is made, so that the scrolling is measured where it stands.
    tab_rows(int in_tab, row_factory in_make_row, engine::container* in_page)
        : list_view<const Record*>(LIST_BOX,
                                   {.item_width = ROW_WIDTH,
                                    .item_height = PAGE_ROWS[in_tab].height,
                                    .gap_v = PAGE_ROWS[in_tab].gap,
                                    .starts_scrolling = false},
                                   std::move(in_make_row), in_page) {}

protected:
    /// Runs `in_each` on every row shown in one of the displays; false without rows.
    template <class Row, class Each> bool each_shown(Each in_each) const {
        if (this->records().empty()) return false;
        for (row_layer* const shown : this->shown_rows())
            if (auto* const row = dynamic_cast<Row*>(shown)) in_each(*row);
        return true;
    }
};

/// A tab's row, of that tab's look, keeping the table's record that it shows.
template <class Record, int Tab, class Fields> class tab_item : public list_row<const Record*, entrance_row<Fields>> {
public:
    /// Sets the buttons from the free entries and the keys as they stand; false without a record.
    bool refresh_btn() {
        if (!this->has_record()) return false;
        this->redraw_buttons();
        return true;
    }
    /// The record's index, -1 without a record.
    int dungeon_index() const { return this->has_record() ? static_cast<int>(this->info()->index()) : -1; }

private:
    const page_rows& rows() const override { return PAGE_ROWS[Tab]; }
};

/// A tab's list of `Item` rows.
template <class Item, class Record, int Tab> class tab_list_of : public tab_rows<Record> {
public:
    /// Its rows draw from the atlas that `make` hands them.
    tab_list_of(const engine::texture_atlas* /*in_atlas*/, engine::container* in_page)
        : tab_rows<Record>(
              Tab, []() -> engine::ref<row_layer> { return engine::make<Item>(); }, in_page) {}
    /// Sets the buttons of every shown row anew; false without rows.
    bool refresh_btn() {
        return this->template each_shown<Item>([](Item& io_row) { io_row.refresh_btn(); });
    }
};

} // namespace

namespace dungeon {

/// One dungeon of the list: its picture and name, its lock and how it unlocks, and its free entry or price.
namespace list {

class item : public tab_item<logic::dungeon::data::dungeon_data, dungeon_ready_arg::TAB_DUNGEON, dungeon_row_fields> {
public:
    using tab_item::tab_item;

    /// The free entry button's place, while it shows.
    std::optional<engine::rect> get_dungeon_enter_btn_rect() const {
        return has_record() ? free_button_rect() : std::nullopt;
    }

protected:
    entrance_info look() const override { return dungeon_look(*info()); }
};

/// The dungeons in the order taken when the list is made.
class list : public tab_list_of<item, logic::dungeon::data::dungeon_data, dungeon_ready_arg::TAB_DUNGEON> {
public:
    using tab_list_of::tab_list_of;

    /// Takes every dungeon of the table in their order; false when the table is missing or empty.
    bool make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
        make_list_gathered(dungeon_order, false, in_atlas);
        return !records().empty();
    }
    /// The free entry button's place in the first shown row of that dungeon; none without one.
    std::optional<engine::rect> get_dungeon_enter_btn_rect(int in_dungeon) const {
        std::optional<engine::rect> found;
        each_shown<const item>([&](const item& in_row) {
            if (!found && in_row.dungeon_index() == in_dungeon) found = in_row.get_dungeon_enter_btn_rect();
        });
        return found;
    }
};

} // namespace list

void dungeon::init() {
    init_text(lang_text(lang_enum::DUNGEON_DETAIL));
    txt_desc2_ = add_desc2(this, lang_text(lang_enum::FREE_COUNT_RESET));
    txt_free_count_ = add_free_count(this);
    key_info_ = add_key_info(this, atlas_.get());
}

bool dungeon::init_list() { return make_own_list<list::list>(list_obj_, atlas_.get(), this); }

bool dungeon::make_list() {
    auto* const rows = own_list<list::list>(list_obj_);
    return rows && rows->make(atlas_.get(), {});
}

bool dungeon::reset() {
    if (part_abstract::reset()) return true;
    if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
    return true;
}

bool dungeon::show() {
    dungeon_ready_part_abstract::show();
    key_info_->refresh();
    txt_free_count_->set_text(free_count_text(dungeon_free_count()));
    return true;
}

bool dungeon::add_event() {
    if (!dungeon_ready_part_abstract::add_event()) return false;
    const auto refresh_entries = [this] {
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
        txt_free_count_->set_text(free_count_text(dungeon_free_count()));
    };
    user_data::getInstance().add_event_listener(user_data::EVENT_REFRESH_KEY, this, [this] {
        key_info_->refresh();
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
    });
    logic::dungeon::dungeon_manager::getInstance().add_event_listener(
        logic::dungeon::dungeon_manager::EVENT_REFRESH_FREE_COUNT, this, refresh_entries);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   [refresh_entries](bool) { refresh_entries(); });
    // The dungeon tutorial looks for the free entry of its dungeon.
    tutorial_manager::getInstance().add_event_listener(
        tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this, [this](int in_state) {
            tutorial_manager& guide = tutorial_manager::getInstance();
            if (in_state != tutorial::tutorial_enum::STATE_DUNGEON_ENTER_BTN_FIND ||
                !guide.is_playing(tutorial::tutorial_enum::TYPE_NONE))
                return;
            const auto* const rows = own_list<list::list>(list_obj_);
            if (const std::optional<engine::rect> target =
                    rows ? rows->get_dungeon_enter_btn_rect(TUTORIAL_DUNGEON) : std::nullopt)
                guide.next_step(0, *target);
            else
                guide.end();
        });
    return true;
}

bool dungeon::remove_event() {
    if (!dungeon_ready_part_abstract::remove_event()) return false;
    user_data::getInstance().remove_event_listener(user_data::EVENT_REFRESH_KEY, this);
    logic::dungeon::dungeon_manager::getInstance().remove_event_listener(
        logic::dungeon::dungeon_manager::EVENT_REFRESH_FREE_COUNT, this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    tutorial_manager::getInstance().remove_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this);
    return true;
}

void dungeon::on_dispose() {
    txt_desc2_.dispose_and_reset();
    txt_free_count_.dispose_and_reset();
    key_info_.dispose_and_reset();
    dungeon_ready_part_abstract::on_dispose();
}

} // namespace dungeon

// The boss dungeon, with the entry tokens that the special modes share.

namespace special_dungeon {

namespace list {

/// The boss dungeon: its picture, its next stage, its clear users or how it unlocks, and its free entry or price.
class item : public tab_item<logic::dungeon_special::data::dungeon_special_data, dungeon_ready_arg::TAB_SPECIAL_DUNGEON,
                             special_row_fields> {
public:
    using tab_item::tab_item;

    /// Sets the buttons, `in_time` over the price; false without a record.
    bool refresh_btn(const std::string& in_time) {
        if (!has_record()) return false;
        redraw_buttons(in_time);
        return true;
    }
    /// The boss dungeon's row names the stage the next run plays; false for any other row.
    bool refresh_clear_count() {
        if (dungeon_index() != special::INDEX_BOSS_DUNGEON) return false;
        redraw_title();
        return true;
    }
    /// The players that the server counts at the next stage; false for a count below 0.
    bool set_clear_user_count(int in_count) {
        if (in_count < 0) return false;
        write_clear_users(lang_text(lang_enum::BOSS_DUNGEON_CLEAR, in_count));
        return true;
    }

protected:
    /// A redraw shows no time over the price.
    entrance_info look() const override { return special_look(*info()); }
};

/// The special modes that the tab lists: the boss dungeon's row alone.
class list : public tab_list_of<item, logic::dungeon_special::data::dungeon_special_data,
                                dungeon_ready_arg::TAB_SPECIAL_DUNGEON> {
public:
    using tab_list_of::tab_list_of;

    /// Takes the boss dungeon's row; false without it.
    bool make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
        make_list_gathered(
            [] {
                std::vector<const logic::dungeon_special::data::dungeon_special_data*> rows;
                if (const auto* const boss = specials().get_data_using_index(special::INDEX_BOSS_DUNGEON))
                    rows.push_back(boss);
                return rows;
            },
            false, in_atlas);
        return !records().empty();
    }
    /// Sets every shown row's buttons anew, the time until the next token over the price; false without rows.
    bool refresh_btn(const std::string& in_time) {
        return each_shown<item>([&in_time](item& io_row) { io_row.refresh_btn(in_time); });
    }
    /// The boss dungeon's row reads its clear count again; false without that row.
    bool refresh_boss_dungeon_clear_count() {
        item* const boss = boss_row();
        return boss && boss->refresh_clear_count();
    }
    /// The boss dungeon's row shows the players counted at its next stage; false for a count below 0 or without the
    /// row.
    bool set_boss_dungeon_clear_user_count(int in_count) {
        if (in_count < 0) return false;
        item* const boss = boss_row();
        return boss && boss->set_clear_user_count(in_count);
    }

private:
    item* boss_row() const {
        item* found = nullptr;
        each_shown<item>([&found](item& in_row) {
            if (!found && in_row.dungeon_index() == special::INDEX_BOSS_DUNGEON) found = &in_row;
        });
        return found;
    }
};

} // namespace list

namespace {

// The boss dungeon's buttons, the time until the next token over the price while one is owed, once the list is made.
void refresh_boss_btn(const engine::ref<list_obj>& in_rows, double in_remain) {
    if (auto* const rows = own_list<list::list>(in_rows))
        rows->refresh_btn(in_remain >= 1 ? util_time::time_to_str_num(in_remain) : std::string());
}

// The countdown is over: no time left, no timer, no time on the buttons.
void stop_countdown(double& io_remain, engine::timer_id& io_timer, const engine::ref<list_obj>& in_rows) {
    io_remain = -1;
    engine::clear_timer(std::exchange(io_timer, 0));
    refresh_boss_btn(in_rows, io_remain);
}

// Shows the time left, or asks for the owed token once it is up. A new answer starts the second's beat over; the beat
// goes on behind the other tabs.
void count_down(engine::object* in_page, double& io_remain, engine::timer_id& io_timer,
                const engine::ref<list_obj>& in_rows, bool in_start_timer) {
    if (io_remain < 1) {
        stop_countdown(io_remain, io_timer, in_rows);
        logic::dungeon::dungeon_connect_manager::getInstance().cooltime_refresh();
        return;
    }
    refresh_boss_btn(in_rows, io_remain);
    if (!in_start_timer) return;
    engine::clear_timer(std::exchange(io_timer, 0));
    io_timer = engine::set_interval({in_page,
                                     [in_page, &io_remain, &io_timer, &in_rows] {
                                         --io_remain;
                                         count_down(in_page, io_remain, io_timer, in_rows, false);
                                     }},
                                    TICK_MS);
}

} // namespace

void special_dungeon::init() {
    init_text(lang_text(lang_enum::DUNGEON_DETAIL));
    txt_desc2_ = add_desc2(this, lang_text(lang_enum::BOSS_DUNGEON_FREE));
    key_info_ = add_key_info(this, atlas_.get());
    cooltime_ = add_child(engine::make<cooltime_list>());
    cooltime_->set_position(FREE_BOX.x + theme::GRID, FREE_BOX.y + (FREE_BOX.height - TOKEN_SIZE) / 2);
    // While a token is owed, a touch on the tokens tells the time until it comes back.
    kit::on_tap(cooltime_,
                {this, [this] {
                     if (remain_cooltime_ < 1) return;
                     const auto left = util_time::time_to_str(remain_cooltime_);
                     if (!left) return;
                     popups().show_common_popup(lang_text(lang_enum::BOSS_DUNGEON_COOLTIME,
                                                          left->day() * 24 + left->hour(), left->min(), left->sec()),
                                                common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
                 }});
}

bool special_dungeon::init_list() { return make_own_list<list::list>(list_obj_, atlas_.get(), this); }

bool special_dungeon::make_list() {
    auto* const rows = own_list<list::list>(list_obj_);
    return rows && rows->make(atlas_.get(), {});
}

bool special_dungeon::reset() {
    if (part_abstract::reset()) return true;
    refresh_boss_btn(list_obj_, remain_cooltime_);
    return true;
}

bool special_dungeon::show() {
    dungeon_ready_part_abstract::show();
    key_info_->refresh();
    cooltime_->refresh(atlas_.get());
    logic::boss_dungeon::boss_dungeon_connect_manager::getInstance().clear_user_get(
        logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count());
    logic::dungeon::dungeon_connect_manager::getInstance().cooltime_refresh();
    return true;
}

bool special_dungeon::add_event() {
    if (!dungeon_ready_part_abstract::add_event()) return false;
    user_data::getInstance().add_event_listener(user_data::EVENT_REFRESH_KEY, this, [this] {
        key_info_->refresh();
        refresh_boss_btn(list_obj_, remain_cooltime_);
    });
    // Offline the tokens are gone and online they are asked for anew: the countdown stops either way.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool) {
        cooltime_->refresh(atlas_.get());
        stop_countdown(remain_cooltime_, cooltime_timer_, list_obj_);
    });
    auto& boss = logic::boss_dungeon::boss_dungeon_manager::getInstance();
    boss.add_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_COUNT, this, [this](int) {
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_boss_dungeon_clear_count();
    });
    boss.add_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, this,
                            [this](int in_count) {
                                if (auto* const rows = own_list<list::list>(list_obj_))
                                    rows->set_boss_dungeon_clear_user_count(in_count);
                            });
    logic::dungeon::dungeon_cooltime_manager::getInstance().add_event_listener(
        logic::dungeon::dungeon_cooltime_manager::EVENT_REFRESH, this, [this](double in_remain_sec) {
            const auto& tokens = logic::dungeon::dungeon_cooltime_manager::getInstance();
            remain_cooltime_ = in_remain_sec;
            cooltime_->refresh(atlas_.get());
            if (tokens.count() < tokens.max_count())
                count_down(this, remain_cooltime_, cooltime_timer_, list_obj_, true);
            else
                stop_countdown(remain_cooltime_, cooltime_timer_, list_obj_);
        });
    return true;
}

bool special_dungeon::remove_event() {
    if (!dungeon_ready_part_abstract::remove_event()) return false;
    user_data::getInstance().remove_event_listener(user_data::EVENT_REFRESH_KEY, this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    auto& boss = logic::boss_dungeon::boss_dungeon_manager::getInstance();
    boss.remove_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_COUNT, this);
    boss.remove_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, this);
    logic::dungeon::dungeon_cooltime_manager::getInstance().remove_event_listener(
        logic::dungeon::dungeon_cooltime_manager::EVENT_REFRESH, this);
    return true;
}

void special_dungeon::on_dispose() {
    txt_desc2_.dispose_and_reset();
    key_info_.dispose_and_reset();
    if (cooltime_) cooltime_->remove_event_listener(engine::TOUCH, cooltime_.get());
    cooltime_.dispose_and_reset();
    engine::clear_timer(std::exchange(cooltime_timer_, 0));
    remain_cooltime_ = -1;
    dungeon_ready_part_abstract::on_dispose();
}

namespace {
constexpr const char* TOKEN_EMPTY = "dungeon/cooltime_empty";
constexpr const char* TOKEN_FILL = "dungeon/cooltime_fill";
} // namespace

namespace cooltime {

cooltime::cooltime(const engine::texture_atlas* in_atlas)
    : atlas_(in_atlas), img_(ui_util::init_img(this, in_atlas, TOKEN_EMPTY, 0, 0, -1, true)) {}

bool cooltime::set_empty() { return set_look(TOKEN_EMPTY); }
bool cooltime::set_fill() { return set_look(TOKEN_FILL); }

bool cooltime::set_look(std::string_view in_frame) {
    engine::texture* const look = atlas_ ? atlas_->find_texture(in_frame) : nullptr;
    if (!img_ || !look) return false;
    img_->set_texture(look);
    return true;
}

} // namespace cooltime

// One token for each entry that the server can hold, made anew, the ones it holds now filled; none while the atlas
// lacks either look.
bool cooltime_list::refresh(const engine::texture_atlas* in_atlas) {
    remove_children(true);
    if (!in_atlas || !in_atlas->find_texture(TOKEN_EMPTY) || !in_atlas->find_texture(TOKEN_FILL)) return true;
    const auto& tokens = logic::dungeon::dungeon_cooltime_manager::getInstance();
    const int max_count = static_cast<int>(tokens.max_count());
    const int count = static_cast<int>(tokens.count());
    const double step = max_count > TOKENS_UNCROWDED ? TOKEN_STEP_CROWDED : TOKEN_STEP;
    std::vector<cooltime::cooltime*> made;
    for (int at = 0; at < max_count; ++at) {
        cooltime::cooltime* const token = add_child(engine::make<cooltime::cooltime>(in_atlas));
        token->set_position(at * step, 0);
        made.push_back(token);
    }
    // Every token empty, then the ones held filled.
    for (cooltime::cooltime* const token : made) token->set_empty();
    for (int at = 0; at < std::min(count, max_count); ++at) made[at]->set_fill();
    return true;
}

} // namespace special_dungeon

// The bridge's entrance over its three services.

namespace infinite_dungeon {

// The entrance on top and its three services under it, all four standing still in the page; no list.
void infinite_dungeon::init() {
    init_text(lang_text(lang_enum::DUNGEON_DETAIL));
    txt_desc_count_ = add_free_count(this, lang_text(lang_enum::UNLIMIT));
    entrance_ = add_child(engine::make<entrance>(atlas_.get()).get());
    entrance_->set_position(LIST_BOX.x, LIST_BOX.y);
    double y = LIST_BOX.y + ENTRANCE_HEIGHT + BRIDGE_ROW_GAP;
    const auto stack = [&](engine::ref<slot::slot_abstract> in_slot) {
        in_slot->set_position(LIST_BOX.x, y);
        y += BRIDGE_ROW_HEIGHT + BRIDGE_ROW_GAP;
        return add_child(in_slot.get());
    };
    slot_move_1f_ = stack(engine::make<slot::move_1f>(atlas_.get()));
    slot_move_select_ = stack(engine::make<slot::move_select>(atlas_.get()));
    slot_floor_reserve_ = stack(engine::make<slot::floor_reserve>(atlas_.get()));
}

// The entrance takes the bridge's row at the page's first showing; later showings only bring the enter button back.
bool infinite_dungeon::reset() {
    if (part_abstract::reset()) {
        if (entrance_ && entrance_->set_info(specials().get_data_using_index(special::INDEX_INFINITE_BRIDGE)))
            entrance_->refresh(true);
        return true;
    }
    if (entrance_) entrance_->refresh_btn({});
    return true;
}

void infinite_dungeon::on_dispose() {
    txt_desc_count_.dispose_and_reset();
    for (engine::display_object* const slot : std::initializer_list<engine::display_object*>{
             entrance_, slot_move_1f_, slot_move_select_, slot_floor_reserve_})
        if (slot) slot->dispose();
    entrance_ = nullptr;
    slot_move_1f_ = slot_move_select_ = slot_floor_reserve_ = nullptr;
    dungeon_ready_part_abstract::on_dispose();
}

bool infinite_dungeon::add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    // The bridge's news redraws the entrance, keeping its picture.
    infinite_bridge_info_manager::getInstance().add_event_listener(infinite_bridge_info_manager::EVENT_REFRESH, this,
                                                                   [this] {
                                                                       if (entrance_) entrance_->refresh(false);
                                                                   });
    return true;
}

bool infinite_dungeon::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    infinite_bridge_info_manager::getInstance().remove_event_listener(infinite_bridge_info_manager::EVENT_REFRESH,
                                                                      this);
    return true;
}

} // namespace infinite_dungeon

// The weekday dungeons.

namespace cube_dungeon {

/// One weekday dungeon: its picture, how it unlocks, the runs left to a sure grade-A cube, and its free entry or price.
namespace list {

class item : public tab_item<logic::dungeon_special::data::dungeon_special_data, dungeon_ready_arg::TAB_CUBE_DUNGEON,
                             cube_row_fields> {
public:
    using tab_item::tab_item;

    /// Writes the runs left to a sure grade-A cube anew, and nothing else; false for a row of no weekday dungeon.
    bool refresh_fix_grade_a_count() {
        if (!has_record() || logic::cube_dungeon::cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(
                                 dungeon_index()) < 0)
            return false;
        redraw_title();
        return true;
    }

protected:
    entrance_info look() const override { return cube_look(*info()); }

private:
    // The weekday rows answer no index to others; the row reads it for its pity text.
    using tab_item::dungeon_index;
};

/// The weekday dungeons, today's free ones first, in the order taken when the list is made.
class list : public tab_list_of<item, logic::dungeon_special::data::dungeon_special_data,
                                dungeon_ready_arg::TAB_CUBE_DUNGEON> {
public:
    using tab_list_of::tab_list_of;

    /// False when no weekday dungeon is in the table. The rows and their order are taken once the list is reset.
    bool make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
        make_list_gathered([] { return cube_rows(cube_order()); }, false, in_atlas);
        return !records().empty();
    }
    /// Writes every shown row's runs left to a sure grade-A cube anew; false without rows.
    bool refresh_fix_grade_a_count() {
        return each_shown<item>([](item& io_row) { io_row.refresh_fix_grade_a_count(); });
    }
};

} // namespace list

void cube_dungeon::init() {
    init_text(lang_text(lang_enum::DUNGEON_DETAIL));
    txt_desc2_ = add_desc2(this, lang_text(lang_enum::CUBE_DUNGEON_DESC2_2));
    txt_free_count_ = add_free_count(this);
    key_info_ = add_key_info(this, atlas_.get());
}

bool cube_dungeon::init_list() { return make_own_list<list::list>(list_obj_, atlas_.get(), this); }

bool cube_dungeon::make_list() {
    auto* const rows = own_list<list::list>(list_obj_);
    return rows && rows->make(atlas_.get(), {});
}

bool cube_dungeon::reset() {
    if (part_abstract::reset()) return true;
    if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
    return true;
}

bool cube_dungeon::show() {
    dungeon_ready_part_abstract::show();
    key_info_->refresh();
    txt_free_count_->set_text(free_count_text(cube_free_count()));
    if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_fix_grade_a_count();
    return true;
}

bool cube_dungeon::add_event() {
    if (!dungeon_ready_part_abstract::add_event()) return false;
    const auto refresh_entries = [this] {
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
        txt_free_count_->set_text(free_count_text(cube_free_count()));
    };
    user_data::getInstance().add_event_listener(user_data::EVENT_REFRESH_KEY, this, [this] {
        key_info_->refresh();
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_btn();
    });
    auto& cubes = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    cubes.add_event_listener(logic::cube_dungeon::cube_dungeon_manager::EVENT_REFRESH_FREE_COUNT, this,
                             refresh_entries);
    cubes.add_event_listener(logic::cube_dungeon::cube_dungeon_manager::EVENT_REFRESH_PLAY_COUNT, this, [this] {
        if (auto* const rows = own_list<list::list>(list_obj_)) rows->refresh_fix_grade_a_count();
    });
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   [refresh_entries](bool) { refresh_entries(); });
    return true;
}

bool cube_dungeon::remove_event() {
    if (!dungeon_ready_part_abstract::remove_event()) return false;
    user_data::getInstance().remove_event_listener(user_data::EVENT_REFRESH_KEY, this);
    auto& cubes = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    cubes.remove_event_listener(logic::cube_dungeon::cube_dungeon_manager::EVENT_REFRESH_FREE_COUNT, this);
    cubes.remove_event_listener(logic::cube_dungeon::cube_dungeon_manager::EVENT_REFRESH_PLAY_COUNT, this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    return true;
}

void cube_dungeon::on_dispose() {
    txt_desc2_.dispose_and_reset();
    txt_free_count_.dispose_and_reset();
    key_info_.dispose_and_reset();
    dungeon_ready_part_abstract::on_dispose();
}

} // namespace cube_dungeon

// The key shop.

namespace shop {

/// One key offer: its amount, its bonus and its price in rubies.
namespace list {

// The offers' rows keep no index and no button state of their own: their content is the price table's.
class item : public list_row<const logic::shop::shop_item_data::shop_item_data*, entrance_row<offer_row_fields>> {
public:
protected:
    entrance_info look() const override { return shop_look(*info()); }

private:
    const page_rows& rows() const override { return PAGE_ROWS[tab::tab_list::TAB_SHOP]; }
};

/// The key offers in the table's order of goods, those the table lacks left out.
class list : public tab_rows<logic::shop::shop_item_data::shop_item_data> {
public:
    list(const engine::texture_atlas* /*in_atlas*/, engine::container* in_page)
        : tab_rows<logic::shop::shop_item_data::shop_item_data>(
              tab::tab_list::TAB_SHOP, []() -> engine::ref<row_layer> { return engine::make<item>(); }, in_page) {}

    /// True, also when no offer is in the table.
    bool make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
        // The offers are looked up once the list is reset.
        make_list_gathered(shop_rows, false, in_atlas);
        return true;
    }
};

} // namespace list

void shop::init() {
    init_text(lang_text(lang_enum::KEY_SHOP));
    key_info_ = add_key_info(this, atlas_.get());
}

bool shop::init_list() { return make_own_list<list::list>(list_obj_, atlas_.get(), this); }

bool shop::make_list() {
    auto* const rows = own_list<list::list>(list_obj_);
    return rows && rows->make(atlas_.get(), {});
}

bool shop::reset() {
    part_abstract::reset();
    return true;
}

bool shop::show() {
    dungeon_ready_part_abstract::show();
    key_info_->refresh();
    return true;
}

bool shop::add_event() {
    if (!dungeon_ready_part_abstract::add_event()) return false;
    user_data::getInstance().add_event_listener(user_data::EVENT_REFRESH_KEY, this, [this] { key_info_->refresh(); });
    return true;
}

bool shop::remove_event() {
    if (!dungeon_ready_part_abstract::remove_event()) return false;
    user_data::getInstance().remove_event_listener(user_data::EVENT_REFRESH_KEY, this);
    return true;
}

void shop::on_dispose() {
    key_info_.dispose_and_reset();
    dungeon_ready_part_abstract::on_dispose();
}

} // namespace shop

namespace {

// The page of a tab type; none for another type.
engine::ref<dungeon_ready_part_abstract> make_part(int in_type, engine::texture_atlas* in_atlas) {
    switch (in_type) {
    case tab::tab_list::TAB_DUNGEON: return engine::make<dungeon::dungeon>(in_atlas);
    case tab::tab_list::TAB_SPECIAL_DUNGEON: return engine::make<special_dungeon::special_dungeon>(in_atlas);
    case tab::tab_list::TAB_INFINITE_DUNGEON: return engine::make<infinite_dungeon::infinite_dungeon>(in_atlas);
    case tab::tab_list::TAB_CUBE_DUNGEON: return engine::make<cube_dungeon::cube_dungeon>(in_atlas);
    case tab::tab_list::TAB_SHOP: return engine::make<shop::shop>(in_atlas);
    default: return {};
    }
}

} // namespace

void dungeon_ready::init_contents() {
    // The panel, the tab bar at its top and the close button; once built, the five pages under the bar.
    init_panel({}, false);
    tab_ = group_->add_child(engine::make<tab::tab_list>(atlas_.get()).get());
    tab_->set_position(TAB_PLACE.x, TAB_PLACE.y);
    if (engine::button* const close = add_close_button(embed_image_common_name::btn_close3, {}))
        close->set_position(CLOSE_CENTER.x - close->width() / 2, CLOSE_CENTER.y - close->height() / 2);
    complete_init();
    for (int type = tab::tab_list::TAB_DUNGEON; type <= tab::tab_list::TAB_SHOP; ++type) {
        engine::ref<dungeon_ready_part_abstract> part = make_part(type, atlas_.get());
        if (!part) continue;
        part->set_position(0, PAGE_TOP);
        group_->add_child(part.get());
        part_vec_.push_back(part);
        part->init_list();
        part->hide();
    }
}

bool dungeon_ready::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    // The tabs and the tutorial are heard from the first showing on, for the popup's life.
    if (!tab_->has_event_listener(tab_enum::EVENT_SELECT)) {
        tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &dungeon_ready::select);
        tutorial_manager::getInstance().add_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this,
                                                           &dungeon_ready::on_tutorial_request);
    }
    tab_->reset(show_type_ < 0 ? tab::tab_list::TAB_DUNGEON : show_type_);
    logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
    logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    tutorial::advance_tutorial();
    return true;
}

void dungeon_ready::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// Unhears the tabs and the tutorial, and frees the close button, the tab bar and the pages before the rest.
void dungeon_ready::on_dispose() {
    if (tab_) tab_->remove_event_listeners(this);
    tutorial_manager::getInstance().remove_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this);
    btn_close_.dispose_and_reset();
    tab_.dispose_and_reset();
    for (engine::ref<dungeon_ready_part_abstract>& part : part_vec_) part.dispose_and_reset();
    part_vec_.clear();
    select_part_ = nullptr;
    show_type_ = -1;
    popup_with::on_dispose();
}

void dungeon_ready::on_tutorial_request(int in_state) {
    tutorial_manager& guide = tutorial_manager::getInstance();
    if (!guide.is_playing(tutorial::tutorial_enum::TYPE_NONE) ||
        in_state != tutorial::tutorial_enum::STATE_INFINITE_BRIDGE_TAB_FIND)
        return;
    const std::optional<engine::rect> tab = tab_->get_btn_rect(tab::tab_list::TAB_INFINITE_DUNGEON);
    if (!tab)
        guide.end();
    else
        guide.next_step(0, *tab);
}

void dungeon_ready::select(int in_tab) {
    dungeon_ready_part_abstract* const part =
        in_tab >= 0 && in_tab < std::ssize(part_vec_) ? part_vec_[in_tab].get() : nullptr;
    if (!part || part == select_part_) return;
    if (select_part_) select_part_->hide();
    part->show();
    select_part_ = part;
}

} // namespace packbound::ui::popups::dungeon_ready
