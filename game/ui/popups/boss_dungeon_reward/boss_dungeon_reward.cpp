#include "game/ui/popups/boss_dungeon_reward/boss_dungeon_reward.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/widgets/stat_lines.h"

#include <algorithm>

namespace packbound::ui::popups {
namespace {

using logic::equipment::equipment_manager;

constexpr double SLOT_SIZE = 103;
constexpr double LINE_SIZE = 20;
// The reward tabs write their names and notes a little smaller, their stat lines smaller still.
constexpr double REWARD_SIZE = 18;
constexpr double REWARD_NOTE_SIZE = 17;
constexpr double PIECE_STAT_SIZE = 16;
constexpr double PIECE_NAME_WIDTH = 328;
constexpr double NAME_SIZE = 22;
constexpr double LINE_GAP = 2;
constexpr double RULE_PITCH = 23;
constexpr double RULE_SIZE = 18;
constexpr double GROUP_GAP = 10;
constexpr double ENTRY_GAP = 24;
constexpr double NOTE_HEIGHT = 30;
// A unique piece's description: lines 500 wide in boxes 60 high, drawn 5 closer than the font's own leading.
constexpr double DESC_LINE_WIDTH = 500;
constexpr double DESC_LINE_HEIGHT = 60;
constexpr double DESC_LEADING = -5;
constexpr double ARMOUR_INTERVAL = -4;
constexpr double PIECE_INTERVAL = -3;
// The fire mountain's pages: its description's lines, and its stones, each entry 118 below the last with its lines
// 23 apart under the name.
constexpr double ABOUT_SIZE = 18;
constexpr double ABOUT_PITCH = 23;
constexpr double PIECE_ROW_GAP = 3;
constexpr double PIECE_LINE_PITCH = 26;
constexpr engine::rect PIECE_LIST_AREA{0, 0, 463, 173};
constexpr double PIECE_LIST_TOP = 15;
// A piece's legend mark, at the top right of its picture.
constexpr engine::point PIECE_SYMBOL_PLACE{65, -15};
// The pet ring deck's description: a box under its title, drawn 6 closer than the font's own leading.
constexpr double DECK_TITLE_HEIGHT = 28;
constexpr double DECK_DESC_WIDTH = 470;
constexpr double DECK_DESC_HEIGHT = 250;
constexpr double DECK_DESC_LEADING = -6;
// The second page's two entries, the second 130 below the first; their lines 22 apart from 28 below the entry's
// top, or from 75 below it under the help text.
constexpr double SECOND_ENTRY_Y = 130;
constexpr double ENTRY_LINE_SIZE = 17;
constexpr double ENTRY_LINE_WIDTH = 500;
constexpr double ENTRY_TITLE_HEIGHT = 28;
constexpr double ENTRY_LINE_HEIGHT = 32;
constexpr double ENTRY_LINE_PITCH = 22;
constexpr double ENTRY_LINES_TOP = 28;
constexpr double ENTRY_LINES_TOP_UNDER_HELP = 75;
constexpr double ENTRY_HELP_HEIGHT = 60;
constexpr double ENTRY_HELP_LEADING = -5;

constexpr int PET_RING_PIECES[] = {300, 302, 303, 202, 203, 204, 206, 153, 155,
                                   157, 159, 161, 162, 154, 179, 173, 177, 171};

// The colours that the pages give their lines: names and options, stat ranges, sets, and where a thing is found.
constexpr theme::color ORANGE = 0xF9680C;
constexpr theme::color GREEN = 0x07D48E;
constexpr theme::color PURPLE = 0xCC00FF;
constexpr theme::color TEAL = 0x009999;
constexpr theme::color WHITE = theme::LIGHT;

/// One line of a page: a text and its colour, after a gap; a size of 0 is the block's own. A pitch places the next
/// line that far below this one's top, however it wraps.
struct line {
    std::string text;
    theme::color color = ORANGE;
    double gap = 0;
    double size = 0;
    double pitch = 0;
};

line text(int in_id, theme::color in_color = ORANGE, double in_gap = 0, double in_size = 0) {
    return {lang_text(in_id), in_color, in_gap, in_size};
}

/// Stacks lines at the top of a room, each as tall as it wraps; the room keeps what is left below them.
void add_lines(engine::container* in_parent, engine::rect& out_room, const std::vector<line>& in_lines,
               double in_size = LINE_SIZE) {
    for (const line& each : in_lines) {
        const double size = each.size > 0 ? each.size : in_size;
        kit::take_top(out_room, each.gap, 0);
        if (each.text.empty()) {
            kit::take_top(out_room, size, LINE_GAP);
            continue;
        }
        engine::text_field* const shown =
            kit::add_text(in_parent, out_room, each.text, theme::BODY_LIGHT.sized(size).colored(each.color),
                          text_align_enum::LEFT, text_align_enum::TOP);
        if (each.pitch > 0)
            kit::take_top(out_room, each.pitch, 0);
        else
            kit::take_top(out_room, std::max(shown->text_bounds().height, size), LINE_GAP);
    }
}

// The boss dungeon's pages.

help_page::build block(int in_id) {
    return [in_id](help_page* in_page, engine::rect in_box) { add_lines(in_page, in_box, {text(in_id, WHITE)}); };
}

// The fire mountain's pages.

const char* const FIRE_MOUNTAIN = "vu v";
// The panel's title, above its page.
constexpr double ABOUT_TITLE_HEIGHT = 30;

void fire_mountain_about_title(engine::container* in_part) {
    const engine::rect room = DUNGEON_HELP_PAGES.grown(-theme::GAP);
    kit::add_text(in_part, {room.x, room.y, room.width, ABOUT_TITLE_HEIGHT}, FIRE_MOUNTAIN,
                  theme::BODY_LIGHT.sized(NAME_SIZE).colored(ORANGE), text_align_enum::LEFT, text_align_enum::TOP);
}

void fire_mountain_about(help_page* in_page, engine::rect in_box) {
    kit::take_top(in_box, ABOUT_TITLE_HEIGHT, LINE_GAP);
    // One block of eighteen lines, 23 apart, green unless a line or a part of it says otherwise: the rules in orange,
    // and in the drops the acts in white and what drops in orange.
    auto* const block = in_page->add_child(engine::make<txt_multiline>(
        font_finder::title_font_vexel(), ABOUT_SIZE, GREEN, in_box.width, ABOUT_PITCH + 4, ABOUT_PITCH));
    block->set_position(in_box.x, in_box.y);
    const auto drop = [](std::string_view in_acts, std::string_view in_what) {
        return fill_text("액트 <font color=\"#FFFFFF\">{0}</font> : <font color=\"#F9680C\">{1}</font>", in_acts,
                         in_what);
    };
    for (const auto& [text, color, is_html] : std::initializer_list<std::tuple<std::string, theme::color, bool>>{
             {"화산 깊은 곳, 용암이 흐르는 길 끝에", GREEN, false},
             {"화염의 기사가 잠들어 있다.", GREEN, false},
             {"", GREEN, false},
             {"- 총 10개의 액트로 이루어진 던전입니다.", ORANGE, false},
             {"- 영웅 포함 전열 4명, 대기 4명의 8인 던전입니다.", ORANGE, false},
             {"- 최고급 장비의 재료인 붉은 돌을 얻을 수 있는", ORANGE, false},
             {"  유일한 던전입니다.", ORANGE, false},
             {"- 용암지대 장비의 마지막 방어구는 액트 10의", ORANGE, false},
             {"  화염의 기사에게서 낮은 확률로 드랍됩니다.", ORANGE, false},
             {"", GREEN, false},
             {"&lt;던전 보상&gt;", GREEN, true},
             {drop("1~10", "에트나 스톤"), GREEN, true},
             {drop("1~10", "눈물의 결정"), GREEN, true},
             {drop("5~10", "천년의 큐브") + " (낮은 확률)", GREEN, true},
             {drop("7~10", "붉은 돌") + " (낮은 확률)", GREEN, true},
             {"액트 <font color=\"#FFFFFF\">10</font> 화염의 기사 : <font color=\"#F9680C\">용암지대 갑옷</font>",
              GREEN, true},
             {"  <font color=\"#F9680C\">(상급, 일반)</font> 낮은 확률", GREEN, true},
             {"", GREEN, false}})
        block->add(text, color, is_html);
}

// The header: the dungeon's picture at its own size right under the top rim, less a sliver at either side,
// its crest at the top middle and the two lines on its darker lower band, as on the entrance's row.
const header_places HEADER{.icon = {},
                           .title = {16, 104, 602, 32},
                           .title_size = 24,
                           .desc = {16, 136, 602, 25},
                           .desc_size = 18,
                           .picture = {16, 16},
                           .tabs = {16, 182},
                           .tab_pitch = 144,
                           .tab_label = {.box = {5, 12, 130, 32}, .size = 17, .leading = -5},
                           .close = {572, -26},
                           .picture_window = {17, 0, 602, 158},
                           .line_align = text_align_enum::CENTER};

void desc_page1(help_page* in_page, engine::rect in_box) {
    using namespace lang_enum;
    const int rows = logic::boss_dungeon::data::local_data::getInstance().total_size();
    add_lines(in_page, in_box, {text(BOSS_DUNGEON_TITLE, ORANGE), {lang_text(BOSS_DUNGEON_DESC1, rows), GREEN}});
    // The nine rules, one line every 23 units.
    double y = in_box.y + GROUP_GAP;
    for (const text_id id :
         {BOSS_DUNGEON_DESC9, BOSS_DUNGEON_DESC10, BOSS_DUNGEON_DESC11, BOSS_DUNGEON_DESC12, BOSS_DUNGEON_DESC13,
          BOSS_DUNGEON_DESC14, BOSS_DUNGEON_DESC15, BOSS_DUNGEON_DESC16, BOSS_DUNGEON_DESC17}) {
        kit::add_text(in_page, {in_box.x, y, in_box.width, RULE_PITCH}, lang_text(id),
                      theme::BODY_LIGHT.sized(RULE_SIZE).colored(WHITE), text_align_enum::LEFT, text_align_enum::TOP);
        y += RULE_PITCH;
    }
}

// The bosses, in the order of their table, the first at its own level.
const std::vector<obj::unit_index_lv_data> MONSTERS{{65, 80}, {98, 75}, {18, 75}, {19, 75}, {20, 75}, {29, 75},
                                                    {60, 75}, {30, 75}, {32, 75}, {34, 75}, {35, 75}, {51, 75},
                                                    {52, 75}, {53, 75}, {64, 75}, {28, 75}};

} // namespace

namespace boss_dungeon_reward {

void boss_dungeon_reward::init_contents() {
    using namespace lang_enum;
    init_frame({.picture = "overview_img/dungeon/special/0.png",
                .title = lang_text(BOSS_DUNGEON_TITLE),
                .desc = lang_text(BOSS_DUNGEON_INFO),
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .close_face = "btn/btn_close",
                .places = &HEADER},
               {BOSS_DUNGEON_TAB1, BOSS_DUNGEON_TAB2, BOSS_DUNGEON_TAB3, BOSS_DUNGEON_TAB4});
    txt_title_->set_font(font_finder::title_font_vexel());
}

// The boss dungeon's panels: the mode, its three pieces, the deck and two more rewards, and its bosses.

boss_dungeon_reward_part_abstract::boss_dungeon_reward_part_abstract(engine::texture_atlas* in_atlas,
                                                                     std::vector<help_page::build> in_pages)
    : paged_part(in_atlas, DUNGEON_HELP_PAGES, std::move(in_pages)) {}

desc::boss_dungeon_reward_desc::boss_dungeon_reward_desc(engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_part_abstract(
          in_atlas, {desc_page1, block(lang_enum::BOSS_DUNGEON_DESC18), block(lang_enum::BOSS_DUNGEON_DESC30)}) {
    // The mode's pages turn in silence, as the pieces' do.
    arrows_click_ = false;
}

engine::ref<help_page> desc::boss_dungeon_reward_desc::make_page(int in_at, engine::rect in_room,
                                                                 help_page::build in_build) {
    using namespace desc;
    switch (in_at) {
    case 0: return engine::make<page1>(in_room, std::move(in_build));
    case 1: return engine::make<page2>(in_room, std::move(in_build));
    case 2: return engine::make<page3>(in_room, std::move(in_build));
    default: return paged_part::make_page(in_at, in_room, std::move(in_build));
    }
}

void boss_dungeon_reward_unique_page::build(int in_equipment_index, double in_interval,
                                            const std::vector<desc_line>& in_lines) {
    const engine::rect& box = page_room();
    img_slot_ = ui_util::init_img(this, atlas_, "slot", box.x, box.y);
    // The mark stands at the page's right, level with the top of the piece's picture.
    txt_unique_ =
        kit::add_text(this, {box.x, box.y, box.width, NOTE_HEIGHT}, lang_text(lang_enum::ITEM_UNIQUE),
                      theme::BODY_LIGHT.sized(REWARD_SIZE).colored(TEAL), text_align_enum::RIGHT, text_align_enum::TOP);
    txt_unique_->set_font(font_finder::title_font_vexel());
    txt_desc_ =
        add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), REWARD_SIZE, ORANGE, DESC_LINE_WIDTH,
                                              DESC_LINE_HEIGHT, in_interval, text_align_enum::LEFT, DESC_LEADING));
    txt_desc_->set_position(box.x + SLOT_SIZE + theme::GAP, box.y);
    for (const desc_line& each : in_lines) {
        if (each.gap > 0) txt_desc_->add_pos_y(each.gap);
        txt_desc_->add2(each.text, each.color);
    }
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_EQUIPMENT, in_equipment_index, 1, 1},
                                                         false, SLOT_SIZE, SLOT_SIZE))) {
        slot_->set_touchable(false);
        add_child(slot_.get())->set_position(box.x, box.y);
    }
}

namespace item_main {
namespace {
using line = boss_dungeon_reward_unique_page::desc_line;
line text(int in_id, theme::color in_color = ORANGE, double in_gap = 0) { return {lang_text(in_id), in_color, in_gap}; }
// The gaps between the groups of lines: small on the armour's long account, wider on the others.
constexpr double GAP_1 = 3;
constexpr double GAP = 20;
} // namespace

void page1::init() {
    using namespace lang_enum;
    build(165, ARMOUR_INTERVAL,
          {text(ARMOR_LENE_OLD),
           {"ATK 65~126", GREEN},
           {"DEF 50~99", GREEN},
           {"HP 180~360", GREEN},
           {"????", ORANGE},
           {"????", ORANGE},
           text(OPTION_RANDOM, ORANGE, GAP_1),
           {"- MP 40~100", ORANGE, GAP_1},
           text(ARMOR_LENE_OPTION1),
           text(ARMOR_LENE_OPTION2),
           text(ARMOR_LENE_OPTION3),
           text(ARMOR_LENE_OPTION4),
           text(LENE_SET2, PURPLE, GAP_1),
           text(LENE_SET3, PURPLE),
           text(ARMOR_LENE_APPEAR1, TEAL, GAP_1),
           text(ARMOR_LENE_APPEAR2, TEAL)});
}

void page2::init() {
    using namespace lang_enum;
    build(301, PIECE_INTERVAL,
          {text(RING_LENE),
           {"* HP 350~700", GREEN},
           {"* ATK 80~160", GREEN, GAP},
           {"* DEF 80~160", GREEN},
           text(RING_LENE_STAT1, GREEN),
           text(RING_LENE_STAT2, GREEN),
           text(RING_LENE_STAT3, GREEN),
           text(RING_LENE_OPTION1, GREEN),
           text(RING_LENE_OPTION2, ORANGE, GAP),
           text(LENE_SET2, PURPLE, GAP),
           text(LENE_SET3, PURPLE),
           text(RING_LENE_APPEAR1, TEAL, GAP)});
}

void page3::init() {
    using namespace lang_enum;
    build(311, PIECE_INTERVAL,
          {text(SWORD_LENE),
           {"ATK 280~370", GREEN, GAP},
           text(SWORD_LENE_STAT1, GREEN),
           text(SWORD_LENE_STAT2, GREEN),
           text(SWORD_LENE_OPTION, ORANGE, GAP),
           text(LENE_SET2, PURPLE, GAP),
           text(LENE_SET3, PURPLE),
           text(SWORD_LENE_APPEAR, TEAL, GAP)});
}
} // namespace item_main

// Each page is a class that tells its piece; the part only counts them.
item_main::boss_dungeon_reward_item_main::boss_dungeon_reward_item_main(engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_part_abstract(in_atlas, std::vector<help_page::build>(3)) {
    // The pieces' pages turn without a click.
    arrows_click_ = false;
}

engine::ref<help_page> item_main::boss_dungeon_reward_item_main::make_page(int in_at, engine::rect in_room,
                                                                           help_page::build in_build) {
    using namespace item_main;
    switch (in_at) {
    case 0: return engine::make<page1>(in_room, atlas_.get());
    case 1: return engine::make<page2>(in_room, atlas_.get());
    case 2: return engine::make<page3>(in_room, atlas_.get());
    default: return boss_dungeon_reward_part_abstract::make_page(in_at, in_room, std::move(in_build));
    }
}

namespace item_sub::list {

void item::init() {
    // The slot is the row's only touch area; the piece's picture over it lets touches through.
    btn_slot_ = ui_util::init_btn(this, atlas_, "slot", "", unless_dragged({this, &item::onClickSlot}), 0, 0, false);
    const double x = SLOT_SIZE + theme::GAP;
    const double width = WIDTH - x;
    txt_name_ = kit::add_text(this, {x, 0, PIECE_NAME_WIDTH, PIECE_LINE_PITCH}, "",
                              theme::BODY_LIGHT.sized(REWARD_SIZE), text_align_enum::LEFT);
    const theme::text_style stat_line = theme::BODY_LIGHT.sized(PIECE_STAT_SIZE);
    txt_stat_ = kit::add_text(this, {x, PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "", stat_line.colored(GREEN),
                              text_align_enum::LEFT);
    txt_stat_add_ = kit::add_text(this, {x, 2 * PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "???",
                                  stat_line.colored(GREEN), text_align_enum::LEFT);
    txt_ability_ = kit::add_text(this, {x, 3 * PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "???",
                                 stat_line.colored(ORANGE), text_align_enum::LEFT);
    for (engine::text_field* const line : {txt_name_.get(), txt_stat_.get(), txt_stat_add_.get(), txt_ability_.get()})
        line->set_font(font_finder::title_font_vexel());
}

void item::refresh() {
    // A hard fling leaves the rows as they are; they are drawn again when it ends.
    if (!data() || is_strong_auto_move()) return;
    const piece& row = *data();
    reset();
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_EQUIPMENT, row.index(), 1, 1}, false,
                                                         SLOT_SIZE, SLOT_SIZE))) {
        slot_->set_touchable(false);
        if (auto* const equipment = dynamic_cast<reward_slot_equipment*>(slot_.get()))
            equipment->set_symbol_pos(PIECE_SYMBOL_PLACE.x, PIECE_SYMBOL_PLACE.y);
        add_child(slot_.get());
    }
    // A row passes from piece to piece as the list scrolls; a piece without a design or a main stat shows none.
    txt_name_->set_text("");
    txt_stat_->set_text("");
    const equipment_manager& equipment = equipment_manager::getInstance();
    if (const auto* const base =
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index())) {
        const std::string wearer = equipment.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
        const std::string name = equipment.str_name(base);
        txt_name_->set_text(wearer.empty() ? name : fill_text("{0}({1})", name, wearer));
    }
    txt_name_->set_color(logic::equipment::equipment_enum::get_grade_color(row.grade()));
    if (row.stat())
        txt_stat_->set_text(obj::stat_manager::getInstance().str_name(row.stat()->index()) + " " +
                            equipment.str_stat_min_max(*row.stat()));
    txt_stat_add_->set_visible(!row.add_stat_vec().empty());
    txt_ability_->set_visible(!row.ability_vec().empty());
}

void item::reset() {
    if (slot_) slot_->dispose();
    slot_.reset();
}

void item::onClickSlot() {
    if (!data()) return;
    play_click();
    obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, data()->index(), 1);
}

list::list(const engine::rect& in_area, const engine::texture_atlas* in_atlas)
    : list_view(in_area,
                {.item_height = item::HEIGHT, .gap_v = PIECE_ROW_GAP, .start_y = PIECE_LIST_TOP, .pool_lines = 4},
                [in_atlas] { return engine::make<item>(in_atlas); }) {}

bool list::make() {
    std::vector<const piece*> pieces = get_vec();
    if (pieces.empty()) return false;
    make_list(std::move(pieces));
    return true;
}

std::vector<const piece*> list::get_vec() {
    std::vector<const piece*> pieces;
    for (const int index : PET_RING_PIECES) push_vec(pieces, index);
    return pieces;
}

bool list::push_vec(std::vector<const piece*>& out_vec, int in_equipment_index) {
    const piece* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    if (!row) return false;
    out_vec.push_back(row);
    return true;
}

} // namespace item_sub::list

namespace item_sub {

// The slot, the deck's title and its description beside it, the list's caption, then the deck's picture.
void page1::init() {
    const engine::rect& box = page_room();
    img_slot_ = ui_util::init_img(this, atlas_, "slot", box.x, box.y);
    const double x = box.x + SLOT_SIZE + theme::GAP;
    const theme::text_style style = theme::BODY_LIGHT.sized(REWARD_SIZE);
    txt_title_ =
        kit::add_text(this, {x, box.y, DECK_DESC_WIDTH, DECK_TITLE_HEIGHT}, lang_text(lang_enum::PET_RING_DECK),
                      style.colored(ORANGE), text_align_enum::LEFT, text_align_enum::TOP);
    txt_desc2_ = kit::add_text(this, {x, box.y + DECK_TITLE_HEIGHT, DECK_DESC_WIDTH, DECK_DESC_HEIGHT},
                               lang_text(lang_enum::PET_RING_DECK_DESC1), style.sized(REWARD_NOTE_SIZE).colored(GREEN),
                               text_align_enum::LEFT, text_align_enum::TOP);
    txt_title_->set_font(font_finder::title_font_vexel());
    txt_desc2_->set_font(font_finder::title_font_vexel());
    txt_desc2_->set_leading(DECK_DESC_LEADING);
    const double desc_bottom = box.y + DECK_TITLE_HEIGHT + txt_desc2_->text_bounds().height;
    engine::rect room = box;
    kit::take_top(room, std::max(SLOT_SIZE, desc_bottom - box.y), ENTRY_GAP);
    const engine::rect caption = kit::take_top(room, REWARD_SIZE * 1.4, LINE_GAP);
    txt_list_ = kit::add_text(this, caption, lang_text(lang_enum::PET_RING_DECK_DESC), style.colored(ORANGE),
                              text_align_enum::LEFT, text_align_enum::TOP);
    txt_list_->set_font(font_finder::title_font_vexel());
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_DECK, 0, 1, 1}, false, SLOT_SIZE,
                                                         SLOT_SIZE))) {
        slot_->set_touchable(false);
        add_child(slot_.get())->set_position(box.x, box.y);
    }
    list_area_ = {room.x, room.y, PIECE_LIST_AREA.width, PIECE_LIST_AREA.height};
}

void page1::init_list() {
    if (list_obj_) return;
    list_obj_ = add_child(engine::make<list::list>(list_area_, atlas_).get());
    // Its scrolling waits for the page's first showing.
    list_obj_->remove_event();
}

void page1::show() {
    if (list_obj_ && !std::exchange(did_add_event_, true)) list_obj_->add_event();
    if (list_obj_ && !std::exchange(did_reset_, true)) list_obj_->make();
    help_page::show();
}

void page1::hide() {
    if (list_obj_ && std::exchange(did_add_event_, false)) list_obj_->remove_event();
    help_page::hide();
}

void page1::on_dispose() {
    if (list_obj_ && std::exchange(did_add_event_, false)) list_obj_->remove_event();
    list_obj_.reset();
    did_reset_ = false;
    help_page::on_dispose();
}

void item_abstract::build(const obj::reward_data& in_reward, int in_title, double in_lines_y,
                          std::initializer_list<int> in_lines) {
    img_slot_ = ui_util::init_img(this, atlas_, "slot", 0, 0);
    const double x = SLOT_SIZE + theme::GAP;
    txt_title_ = kit::add_text(this, {x, 0, ENTRY_LINE_WIDTH, ENTRY_TITLE_HEIGHT}, lang_text(in_title),
                               theme::BODY_LIGHT.sized(REWARD_SIZE).colored(ORANGE), text_align_enum::LEFT,
                               text_align_enum::TOP);
    txt_title_->set_font(font_finder::title_font_vexel());
    add_help(x);
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), ENTRY_LINE_SIZE, GREEN,
                                                      ENTRY_LINE_WIDTH, ENTRY_LINE_HEIGHT, ENTRY_LINE_PITCH));
    txt_desc_->set_position(x, in_lines_y);
    for (const int line : in_lines) txt_desc_->add(lang_text(line));
    if ((slot_ = reward_slot_factory::getInstance().make(in_reward, false, SLOT_SIZE, SLOT_SIZE))) {
        slot_->set_touchable(false);
        add_child(slot_.get());
    }
}

void item_deck::init(const engine::texture_atlas* /*in_atlas*/) {
    using namespace lang_enum;
    build({obj::reward_enum::TYPE_DECK, 0, 1, 1}, EQUIPMENT_A_51_DECK, ENTRY_LINES_TOP,
          {EQUIPMENT_A_51_DECK_APPEAR1, EQUIPMENT_A_51_DECK_APPEAR2});
}

void item_reinforcement_safe::init(const engine::texture_atlas* /*in_atlas*/) {
    using namespace lang_enum;
    build({obj::reward_enum::TYPE_ITEM, 13, 1, 1}, REINFORCEMENT_SAFE, ENTRY_LINES_TOP_UNDER_HELP,
          {REINFORCEMENT_SAFE_APPEAR1, REINFORCEMENT_SAFE_APPEAR2});
}

// The help under the title, above the lines, which start lower for it.
void item_reinforcement_safe::add_help(double in_x) {
    txt_help_ = kit::add_text(this, {in_x, ENTRY_LINES_TOP, ENTRY_LINE_WIDTH, ENTRY_HELP_HEIGHT},
                              lang_text(lang_enum::REINFORCEMENT_SAFE_DESC),
                              theme::BODY_LIGHT.sized(ENTRY_LINE_SIZE).colored(ORANGE), text_align_enum::LEFT,
                              text_align_enum::TOP);
    txt_help_->set_font(font_finder::title_font_vexel());
    txt_help_->set_leading(ENTRY_HELP_LEADING);
}

void page2::init() {
    const engine::rect& box = page_room();
    item_vec_.emplace_back(add_child(engine::make<item_deck>(atlas_).get()));
    item_vec_.back()->set_position(box.x, box.y);
    item_vec_.emplace_back(add_child(engine::make<item_reinforcement_safe>(atlas_).get()));
    item_vec_.back()->set_position(box.x, box.y + SECOND_ENTRY_Y);
}

} // namespace item_sub

item_sub::boss_dungeon_reward_item_sub::boss_dungeon_reward_item_sub(engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_part_abstract(in_atlas, {}) {
    // Its two pages turn as the main pieces' do, without a click.
    arrows_click_ = false;
}

void item_sub::boss_dungeon_reward_item_sub::init_list() {
    using namespace item_sub;
    auto* const first = add_child(engine::make<page1>(paged_room(), atlas_.get()).get());
    add_page(first);
    first->init_list();
    add_page(add_child(engine::make<page2>(paged_room(), atlas_.get()).get()));
}

bool monster::list::list::make(const engine::texture_atlas* in_atlas) {
    make_list(MONSTERS, false, in_atlas);
    return !records().empty();
}

monster::boss_dungeon_reward_monster::boss_dungeon_reward_monster(engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_part_abstract(in_atlas, {}) {}

void monster::boss_dungeon_reward_monster::init_list() {
    if (list_) return;
    list_ = add_still_monster_list<list::list>(this);
    list_obj_ = list_;
}

bool monster::boss_dungeon_reward_monster::make_list() { return list_ && list_->make(atlas_.get()); }

void boss_dungeon_reward::make_parts(const engine::rect& /*in_panel*/) {
    // The placed header hands over the whole panel; the pages keep to their own ground.
    add_part(engine::make<desc::boss_dungeon_reward_desc>(atlas_.get()));
    add_part(engine::make<item_main::boss_dungeon_reward_item_main>(atlas_.get()));
    add_part(engine::make<item_sub::boss_dungeon_reward_item_sub>(atlas_.get()));
    add_part(engine::make<monster::boss_dungeon_reward_monster>(atlas_.get()));
}

} // namespace boss_dungeon_reward

void fire_mountain_help::init_contents() {
    init_frame({.picture = "overview_img/dungeon/special/2.png",
                .title = FIRE_MOUNTAIN,
                .desc = "'vu v'에 관한 정보, 장비, 아이템, 몬스터 목록입니다.",
                .is_text_above_picture = true,
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .places = &DUNGEON_HELP_HEADER},
               std::vector<std::string>{FIRE_MOUNTAIN, "장비", "아이템", "몬스터"});
    for (engine::text_field* const line : {txt_title_.get(), txt_desc_.get()})
        line->set_font(font_finder::title_font_vexel());
}

constexpr double FIRE_MOUNTAIN_MONSTER_NAME_SIZE = 20;

void fire_mountain_help::init_part_vec() {
    // The placed header hands over the whole panel; the pages keep to their own ground.
    using tab_list = contents::fire_mountain::ui::help::tab::tab_list;
    for (const int tab : {tab_list::TYPE_DESC, tab_list::TYPE_EQUIPMENT, tab_list::TYPE_ITEM, tab_list::TYPE_MONSTER})
        if (engine::ref<ui::common::part_abstract> part = make_part(tab)) add_part(part.get());
}

engine::ref<ui::common::part_abstract> fire_mountain_help::make_part(int in_tab) const {
    using namespace contents::fire_mountain::ui::help;
    switch (in_tab) {
    case tab::tab_list::TYPE_DESC: return engine::make<desc::part_desc>(atlas_.get());
    case tab::tab_list::TYPE_EQUIPMENT: return engine::make<part_equipment>(atlas_.get());
    case tab::tab_list::TYPE_ITEM: return engine::make<part_item>(atlas_.get());
    case tab::tab_list::TYPE_MONSTER: return engine::make<monster::part_monster>(atlas_.get());
    default: return {};
    }
}

} // namespace packbound::ui::popups

namespace packbound::contents::fire_mountain::ui::help {

using packbound::ui::popups::DUNGEON_HELP_PAGES;
namespace kit = packbound::kit;
namespace theme = packbound::theme;
using packbound::logic::equipment::equipment_manager;

namespace {

constexpr theme::color ORANGE = 0xF9680C;
constexpr theme::color GREEN = 0x07D48E;
constexpr theme::color PURPLE = 0xCC00FF;
constexpr theme::color TEAL = 0x009999;
constexpr theme::color ABILITY = packbound::ui::popups::help_style::BODY_COLOR;
constexpr double SLOT_SIZE = 103;
constexpr double NOTE_SIZE = 18;
constexpr double NOTE_HEIGHT = 30;
const char* const UNIQUE_NOTE = "*던전 고유 아이템";
const char* const DROP_NOTE = "*액트 10 화염의 기사 '드로이'에게서 낮은 확률로 드랍됩니다.";
const char* const SET_HEADING = "<세트 옵션>";

// An armour's entry, from its top left corner: the name beside the picture, then its stat, ability and set lines at
// their pitches.
constexpr double TEXT_X = SLOT_SIZE + theme::GAP;
constexpr double NAME_SIZE = 20;
constexpr double NAME_HEIGHT = 30;
constexpr double GROUP_GAP = 10;
constexpr int STAT_LINES = 4;
constexpr double STAT_PITCH = 23;
constexpr int ABILITY_LINES = 2;
constexpr double ABILITY_PITCH = 25;
constexpr double ABILITY_SIZE = 18;
constexpr double SET_HEADING_HEIGHT = 28;
constexpr int SET_LINES = 3;
constexpr double SET_PITCH = 42;
constexpr double SET_SIZE = 18;
constexpr double ENTRY_WIDTH = 520;
// Where the note on the armours' drop stands, under the tallest entry.
constexpr double DROP_NOTE_Y = 400;

// A stone's entry: the name beside its picture and its lines 23 apart under the name; entries 118 apart.
constexpr double STONE_PITCH = 118;
constexpr double STONE_NAME_SIZE = 18;
constexpr double STONE_LINE_SIZE = 16;
constexpr double STONE_LINE_PITCH = 23;
constexpr double STONE_LINE_WIDTH = 500;

engine::text_field* add_left(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                             double in_size, theme::color in_color) {
    return kit::add_text(in_parent, in_box, in_text, theme::BODY_LIGHT.sized(in_size).colored(in_color),
                         text_align_enum::LEFT, text_align_enum::TOP);
}

/// A note against the right edge at the top of a room, which keeps what is left below it.
void add_note(engine::container* in_parent, engine::rect& out_room, std::string_view in_note) {
    kit::add_text(in_parent, kit::take_top(out_room, NOTE_HEIGHT, 0), in_note,
                  theme::BODY_LIGHT.sized(NOTE_SIZE).colored(TEAL), text_align_enum::RIGHT);
}

help_page::build armour_page(const engine::texture_atlas* in_atlas, int in_piece) {
    return [in_atlas, in_piece](help_page* in_page, engine::rect in_box) {
        in_page->add_child(engine::make<equipment_item>(in_piece, in_atlas))
            ->set_position(in_box.x, in_box.y + NOTE_HEIGHT);
    };
}

template <class Entry> void add_stone(help_page* in_page, engine::point in_place) {
    in_page->add_child(engine::make<Entry>())->set_position(in_place.x, in_place.y);
}

void stones(help_page* in_page, engine::rect in_box) {
    // The note stands at the top right, beside the first stone's name.
    add_note(in_page, in_box, UNIQUE_NOTE);
    const engine::point top{in_box.x, in_box.y - NOTE_HEIGHT};
    add_stone<ingredient_item_type_a>(in_page, top);
    add_stone<ingredient_item_type_b>(in_page, {top.x, top.y + STONE_PITCH});
    add_stone<ingredient_item_type_c>(in_page, {top.x, top.y + 2 * STONE_PITCH});
    add_stone<ingredient_item_type_d>(in_page, {top.x, top.y + 3 * STONE_PITCH});
}

} // namespace

void equipment_item::init() {
    ui_util::init_img(this, atlas_, "slot", 0, 0);
    pic_ = add_child(engine::make<equipment_pic>());
    txt_name_ = add_left(this, {TEXT_X, 0, ENTRY_WIDTH, NAME_HEIGHT}, "", NAME_SIZE, ORANGE);
    double y = NAME_HEIGHT;
    for (int at = 0; at < STAT_LINES; ++at, y += STAT_PITCH) {
        stat_vec_.emplace_back(add_child(engine::make<packbound::ui::popups::reward_detail_equipment::stat_obj>()));
        stat_vec_.back()->set_position(TEXT_X, y);
    }
    y += GROUP_GAP;
    for (int at = 0; at < ABILITY_LINES; ++at, y += ABILITY_PITCH)
        ability_vec_.emplace_back(add_left(this, {TEXT_X, y, ENTRY_WIDTH, ABILITY_PITCH}, "", ABILITY_SIZE, ABILITY));
    y += GROUP_GAP;
    txt_set_ = add_left(this, {TEXT_X, y, ENTRY_WIDTH, SET_HEADING_HEIGHT}, SET_HEADING, SET_SIZE, PURPLE);
    y += SET_HEADING_HEIGHT;
    for (int at = 0; at < SET_LINES; ++at, y += SET_PITCH) {
        set_vec_.emplace_back(add_child(engine::make<set_obj>(ENTRY_WIDTH - set_obj::TITLE_WIDTH)));
        set_vec_.back()->set_position(TEXT_X, y);
        set_vec_.back()->set_font_size(SET_SIZE);
    }
    set_info(index_);
}

bool equipment_item::set_info(int in_equipment_index) {
    for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : stat_vec_) line->hide();
    for (const engine::ref<engine::text_field>& line : ability_vec_) {
        line->set_text("");
        line->set_visible(false);
    }
    for (const engine::ref<set_obj>& line : set_vec_) line->reset();
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    if (!base) return false;
    const equipment_manager& equipment = equipment_manager::getInstance();
    txt_name_->set_text(equipment.str_name(base));
    pic_->set_info(in_equipment_index, false);
    std::vector<logic::equipment::data::equipment_stat_minmax_data> ranges;
    if (row->stat()) ranges.push_back(*row->stat());
    ranges.insert(ranges.end(), row->add_stat_vec().begin(), row->add_stat_vec().end());
    for (int at = 0; at < std::min<int>(STAT_LINES, std::ssize(ranges)); ++at) {
        packbound::ui::popups::reward_detail_equipment::stat_obj& line = *stat_vec_[at];
        line.set_info(ranges[at].index(), equipment.str_stat_min_max(ranges[at]));
        line.reset_diff_stat();
        line.set_color(GREEN);
        line.show();
    }
    for (int at = 0; at < std::min<int>(ABILITY_LINES, std::ssize(row->ability_vec())); ++at) {
        std::string ability =
            logic::ability::ability_manager::getInstance().str_ability_using_data(row->ability_vec()[at], base->type());
        // Each ability keeps to its one line, though its text may break where other screens want it narrow.
        std::ranges::replace(ability, '\n', ' ');
        ability_vec_[at]->set_text(ability);
        ability_vec_[at]->set_visible(true);
    }
    using logic::equipment::equipment_enum;
    const auto* const set =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(base->index());
    int line = 0;
    for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN;
         set && count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX && line < SET_LINES; ++count)
        if (const auto* const bonus = set->get_ability(count)) set_vec_[line++]->set_info(count, bonus, true);
    return true;
}

void ingredient_item_abstract::set_pic(int in_type) {
    const std::string_view frame = logic::ingredient::ingredient_enum::get_tex_name(in_type);
    if (frame.empty()) return;
    img_pic_ = kit::add_icon(this, engine::rect{0, 0, SLOT_SIZE, SLOT_SIZE}.grown(-theme::GRID),
                             packbound::common_texture(frame));
}

void ingredient_item_abstract::set_name(int in_type) {
    txt_name_ = add_left(this, {TEXT_X, 0, STONE_LINE_WIDTH, STONE_LINE_PITCH + 4},
                         logic::ingredient::ingredient_enum::get_name(in_type), STONE_NAME_SIZE, ORANGE);
}

void ingredient_item_abstract::set_desc(std::initializer_list<const char*> in_lines) {
    double y = STONE_LINE_PITCH;
    for (const char* const line : in_lines) {
        txt_desc_vec_.emplace_back(
            add_left(this, {TEXT_X, y, STONE_LINE_WIDTH, STONE_LINE_PITCH + 4}, line, STONE_LINE_SIZE, GREEN));
        y += STONE_LINE_PITCH;
    }
}

void ingredient_item_type_a::set_info() {
    set_pic(3);
    set_name(3);
    set_desc({"-화산 분화구에서만 발견되는 전설의 광물", "-최고급 장비 제작 재료", "-던전 드랍으로만 획득 가능"});
}

void ingredient_item_type_b::set_info() {
    set_pic(2);
    set_name(2);
    set_desc({"-천 년 동안 불길에 달궈진 큐브", "-최상급 정련석", "-전설 등급 이상 장비 제작 재료"});
}

void ingredient_item_type_c::set_info() {
    set_pic(1);
    set_name(1);
    set_desc({"-꽃의 여신의 눈물로 만든 결정", "-희귀 등급 정련석", "-에트나 스톤과 함께 여러 장비의 기본 재료"});
}

void ingredient_item_type_d::set_info() {
    set_pic(0);
    set_name(0);
    set_desc({"-가장 널리 쓰이는 정련석", "-거의 모든 장비의 기본 재료"});
}

desc::part_desc::part_desc(engine::texture_atlas* in_atlas)
    : paged_part(in_atlas, DUNGEON_HELP_PAGES, packbound::ui::popups::fire_mountain_about_title,
                 std::vector<help_page::build>{packbound::ui::popups::fire_mountain_about}) {}

part_equipment::part_equipment(engine::texture_atlas* in_atlas)
    : paged_part(
          in_atlas, DUNGEON_HELP_PAGES,
          // The two notes are the panel's own and stay whichever armour shows.
          [](engine::container* in_part) {
              engine::rect room = DUNGEON_HELP_PAGES.grown(-theme::GAP).grown(-theme::GRID);
              add_note(in_part, room, UNIQUE_NOTE);
              add_left(in_part, {room.x, DUNGEON_HELP_PAGES.y + DROP_NOTE_Y, room.width, NOTE_HEIGHT}, DROP_NOTE,
                       NOTE_SIZE, TEAL);
          },
          std::vector<help_page::build>{armour_page(in_atlas, 307), armour_page(in_atlas, 306)}) {
    // The two armours' pages turn in silence.
    arrows_click_ = false;
}

part_item::part_item(engine::texture_atlas* in_atlas)
    : paged_part(in_atlas, DUNGEON_HELP_PAGES, std::vector<help_page::build>{stones}) {}

void desc::part_desc::init() {
    paged_part::init();
    init_arrow();
}

engine::ref<help_page> desc::part_desc::make_page(int in_at, engine::rect in_room, help_page::build in_build) {
    if (in_at == 0) return engine::make<page1>(in_room, std::move(in_build));
    return paged_part::make_page(in_at, in_room, std::move(in_build));
}

engine::ref<help_page> part_equipment::make_page(int in_at, engine::rect in_room, help_page::build in_build) {
    if (in_at == 0) return engine::make<equipment::page1>(in_room, std::move(in_build));
    if (in_at == 1) return engine::make<equipment::page2>(in_room, std::move(in_build));
    return paged_part::make_page(in_at, in_room, std::move(in_build));
}

engine::ref<help_page> part_item::make_page(int in_at, engine::rect in_room, help_page::build in_build) {
    if (in_at == 0) return engine::make<item::page1>(in_room, std::move(in_build));
    return paged_part::make_page(in_at, in_room, std::move(in_build));
}

monster::list::list(const engine::rect& in_area)
    : monster_list_of(in_area, packbound::ui::popups::FIRE_MOUNTAIN_MONSTER_NAME_SIZE, ROW_WIDTH) {}

bool monster::list::make(const engine::texture_atlas* in_atlas) {
    // The levels are the help's own, not those the mode makes its monsters at.
    make_list({{74, 80}, {73, 75}, {21, 75}, {44, 75}, {46, 75}, {48, 75}, {49, 75}, {58, 75}, {61, 75}, {63, 75}},
              false, in_atlas);
    return !records().empty();
}

monster::part_monster::part_monster(engine::texture_atlas* in_atlas)
    : paged_part(in_atlas, DUNGEON_HELP_PAGES, std::vector<help_page::build>{}) {}

void monster::part_monster::init_list() {
    if (list_) return;
    list_ = packbound::ui::popups::add_still_monster_list<list>(this);
    list_obj_ = list_;
}

bool monster::part_monster::make_list() { return list_ && list_->make(atlas_.get()); }

} // namespace packbound::contents::fire_mountain::ui::help
