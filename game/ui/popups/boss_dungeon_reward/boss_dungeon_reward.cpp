#include "game/ui/popups/boss_dungeon_reward/boss_dungeon_reward.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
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
#include "game/ui/common/part_abstract_impl.h"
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
constexpr double LINE_GAP = 2;
/// The pet ring list's caption, one line of the reward size.
constexpr double LIST_CAPTION_HEIGHT = REWARD_SIZE * 1.4;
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
// A piece's row of the pet ring deck's list.
constexpr double PIECE_ROW_WIDTH = 463;
constexpr double PIECE_ROW_HEIGHT = 122;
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
/// The left edge of an entry's texts, right of its slot.
constexpr double ENTRY_TEXT_X = SLOT_SIZE + theme::GAP;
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

/// A text at the top of a room, as tall as it wraps; the room keeps what is left below it.
engine::text_field* stack_text(engine::container* in_parent, engine::rect& out_room, std::string_view in_text,
                               double in_size, theme::color in_color) {
    engine::text_field* const shown =
        kit::add_text(in_parent, out_room, in_text, theme::BODY_LIGHT.sized(in_size).colored(in_color),
                      text_align_enum::LEFT, text_align_enum::TOP);
    kit::take_top(out_room, std::max(shown->text_bounds().height, in_size), LINE_GAP);
    return shown;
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
                           .close = {572, -26},
                           .picture_window = {17, 0, 602, 158},
                           .line_align = text_align_enum::CENTER};

// The bosses, in the order of their table, the first at its own level.
const std::vector<obj::unit_index_lv_data> MONSTERS{{65, 80}, {98, 75}, {18, 75}, {19, 75}, {20, 75}, {29, 75},
                                                    {60, 75}, {30, 75}, {32, 75}, {34, 75}, {35, 75}, {51, 75},
                                                    {52, 75}, {53, 75}, {64, 75}, {28, 75}};

// The room of every page of the account: the panels' room, less their margin.
engine::rect item_page_room() { return DUNGEON_HELP_PAGES.grown(-theme::GAP); }

} // namespace

namespace boss_dungeon_reward {

// A caption of two lines stands centred down its box, its lines drawn closer together.
tab::tab_btn::tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption,
                      help_text_tab_list* in_owner)
    : help_text_reset_tab_btn(in_type, in_texture, in_caption, in_owner, {.box = {5, 12, 130, 32}, .size = 17}, true,
                              -5) {}

tab::tab_list::tab_list(engine::texture_atlas* in_atlas) {
    using namespace lang_enum;
    make_tabs<tab_btn>(in_atlas ? in_atlas->get_texture("tab_btn") : nullptr,
                       {lang_text(BOSS_DUNGEON_TAB1), lang_text(BOSS_DUNGEON_TAB2), lang_text(BOSS_DUNGEON_TAB3),
                        lang_text(BOSS_DUNGEON_TAB4)});
}

void boss_dungeon_reward::init_contents() {
    using namespace lang_enum;
    init_frame({.picture = "overview_img/dungeon/special/0.png",
                .title = lang_text(BOSS_DUNGEON_TITLE),
                .desc = lang_text(BOSS_DUNGEON_INFO),
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .close_face = embed_image_common_name::btn_close,
                .places = &HEADER,
                .has_title_font = true},
               {BOSS_DUNGEON_TAB1, BOSS_DUNGEON_TAB2, BOSS_DUNGEON_TAB3, BOSS_DUNGEON_TAB4});
}

// The boss dungeon's panels: the mode, its three pieces, the deck and two more rewards, and its bosses.

desc::page1::page1() {
    using namespace lang_enum;
    engine::rect room = item_page_room();
    txt_title_ = stack_text(this, room, lang_text(BOSS_DUNGEON_TITLE), LINE_SIZE, ORANGE);
    txt_desc_ = stack_text(
        this, room, lang_text(BOSS_DUNGEON_DESC1, logic::boss_dungeon::data::local_data::getInstance().total_size()),
        LINE_SIZE, GREEN);
    // The nine rules, one line every 23 units.
    txt_rules_ = add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), RULE_SIZE, WHITE, room.width,
                                                       RULE_PITCH, RULE_PITCH, text_align_enum::LEFT));
    txt_rules_->set_position(room.x, room.y + GROUP_GAP);
    for (const text_id id :
         {BOSS_DUNGEON_DESC9, BOSS_DUNGEON_DESC10, BOSS_DUNGEON_DESC11, BOSS_DUNGEON_DESC12, BOSS_DUNGEON_DESC13,
          BOSS_DUNGEON_DESC14, BOSS_DUNGEON_DESC15, BOSS_DUNGEON_DESC16, BOSS_DUNGEON_DESC17})
        txt_rules_->add(lang_text(id));
}

desc::page2::page2() {
    engine::rect room = item_page_room();
    txt_desc_ = stack_text(this, room, lang_text(lang_enum::BOSS_DUNGEON_DESC18), LINE_SIZE, WHITE);
}

desc::page3::page3() {
    engine::rect room = item_page_room();
    txt_desc_ = stack_text(this, room, lang_text(lang_enum::BOSS_DUNGEON_DESC30), LINE_SIZE, WHITE);
}

void desc::boss_dungeon_reward_desc::init() {
    add_page(engine::make<page1>().get());
    add_page(engine::make<page2>().get());
    add_page(engine::make<page3>().get());
    init_arrow();
}

boss_dungeon_reward_unique_page::boss_dungeon_reward_unique_page(const engine::texture_atlas* in_atlas,
                                                                 int in_equipment_index, double in_interval,
                                                                 const std::vector<unique_desc_line>& in_lines) {
    const engine::rect box = item_page_room();
    img_slot_ = ui_util::init_img(this, in_atlas, "slot", box.x, box.y);
    // The mark stands at the page's right, level with the top of the piece's picture.
    txt_unique_ = kit::add_text(this, {box.x, box.y, box.width, NOTE_HEIGHT}, lang_text(lang_enum::ITEM_UNIQUE),
                                theme::BODY_LIGHT.sized(REWARD_SIZE).colored(TEAL).titled(), text_align_enum::RIGHT,
                                text_align_enum::TOP);
    txt_desc_ =
        add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), REWARD_SIZE, ORANGE, DESC_LINE_WIDTH,
                                              DESC_LINE_HEIGHT, in_interval, text_align_enum::LEFT, DESC_LEADING));
    txt_desc_->set_position(box.x + SLOT_SIZE + theme::GAP, box.y);
    for (const unique_desc_line& each : in_lines) {
        if (each.gap > 0) txt_desc_->add_pos_y(each.gap);
        txt_desc_->add2(each.text, each.color);
    }
    // Of the slots' own default size; made untouchable, it lets touches through.
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_EQUIPMENT, in_equipment_index, 1, 1},
                                                         false, -1, -1)))
        add_child(slot_.get())->set_position(box.x, box.y);
}

namespace item_main {
using namespace lang_enum;
namespace {
using line = unique_desc_line;
line text(int in_id, theme::color in_color = ORANGE, double in_gap = 0) { return {lang_text(in_id), in_color, in_gap}; }
// The gaps between the groups of lines: small on the armour's long account, wider on the others.
constexpr double GAP_1 = 3;
constexpr double GAP = 20;
} // namespace

page1::page1(const engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_unique_page(in_atlas, 165, ARMOUR_INTERVAL,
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
                                       text(ARMOR_LENE_APPEAR2, TEAL)}) {}

page2::page2(const engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_unique_page(in_atlas, 301, PIECE_INTERVAL,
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
                                       text(RING_LENE_APPEAR1, TEAL, GAP)}) {}

page3::page3(const engine::texture_atlas* in_atlas)
    : boss_dungeon_reward_unique_page(in_atlas, 311, PIECE_INTERVAL,
                                      {text(SWORD_LENE),
                                       {"ATK 280~370", GREEN, GAP},
                                       text(SWORD_LENE_STAT1, GREEN),
                                       text(SWORD_LENE_STAT2, GREEN),
                                       text(SWORD_LENE_OPTION, ORANGE, GAP),
                                       text(LENE_SET2, PURPLE, GAP),
                                       text(LENE_SET3, PURPLE),
                                       text(SWORD_LENE_APPEAR, TEAL, GAP)}) {}
} // namespace item_main

void item_main::boss_dungeon_reward_item_main::init() {
    add_page(engine::make<item_main::page1>(atlas_.get()).get());
    add_page(engine::make<item_main::page2>(atlas_.get()).get());
    add_page(engine::make<item_main::page3>(atlas_.get()).get());
    init_arrow();
}

namespace item_sub::list {

void item::init() {
    // The slot is the row's only touch area; the piece's picture over it lets touches through.
    btn_slot_ = ui_util::init_btn(this, atlas(), "slot", "", unless_dragged({this, &item::onClickSlot}), 0, 0, false);
    const double x = SLOT_SIZE + theme::GAP;
    const double width = PIECE_ROW_WIDTH - x;
    // The name and the stat line are in the title font; the two fixed "???" lines keep the plain font.
    txt_name_ = kit::add_text(this, {x, 0, PIECE_NAME_WIDTH, PIECE_LINE_PITCH}, "",
                              theme::BODY_LIGHT.sized(REWARD_SIZE).titled(), text_align_enum::LEFT);
    const theme::text_style stat_line = theme::BODY_LIGHT.sized(PIECE_STAT_SIZE);
    txt_stat_ = kit::add_text(this, {x, PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "",
                              stat_line.colored(GREEN).titled(), text_align_enum::LEFT);
    txt_stat_add_ = kit::add_text(this, {x, 2 * PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "???",
                                  stat_line.colored(GREEN), text_align_enum::LEFT);
    txt_ability_ = kit::add_text(this, {x, 3 * PIECE_LINE_PITCH, width, PIECE_LINE_PITCH}, "???",
                                 stat_line.colored(ORANGE), text_align_enum::LEFT);
}

void item::refresh() {
    // A hard fling leaves the rows as they are; they are drawn again when it ends.
    if (!data() || is_strong_auto_move()) return;
    const piece& row = *data();
    if (slot_) slot_->dispose();
    slot_.reset();
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_EQUIPMENT, row.index(), 1, 1}, false,
                                                         SLOT_SIZE, SLOT_SIZE))) {
        add_child(slot_.get());
        if (auto* const equipment = dynamic_cast<reward_slot_equipment*>(slot_.get()))
            equipment->set_symbol_pos(PIECE_SYMBOL_PLACE.x, PIECE_SYMBOL_PLACE.y);
    }
    // Each row keeps its piece for the list's life: a piece without a design or a main stat keeps the empty line.
    const equipment_manager& equipment = equipment_manager::getInstance();
    if (const auto* const base =
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index())) {
        const std::string name = equipment.str_name(base);
        const std::string wearer = equipment.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
        txt_name_->set_text(wearer.empty() ? name : fill_text("{0}({1})", name, wearer));
    }
    txt_name_->set_color(logic::equipment::equipment_enum::get_grade_color(row.grade()));
    if (row.stat()) {
        txt_stat_->set_text(obj::stat_manager::getInstance().str_name(row.stat()->index()) + " " +
                            equipment.str_stat_min_max(*row.stat()));
        txt_stat_->set_visible(true);
    }
    txt_stat_add_->set_visible(!row.add_stat_vec().empty());
    txt_ability_->set_visible(!row.ability_vec().empty());
}

// Off its sprite the row only clears what its slot shows; the slot is made anew at the next refresh.
void item::reset() {
    if (slot_) slot_->reset();
}

void item::on_dispose() {
    txt_name_.dispose_and_reset();
    txt_stat_.dispose_and_reset();
    txt_stat_add_.dispose_and_reset();
    txt_ability_.dispose_and_reset();
    btn_slot_.dispose_and_reset();
    slot_.dispose_and_reset();
    list_row::on_dispose();
}

void item::onClickSlot() {
    if (!data()) return;
    play_click();
    obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, data()->index(), 1);
}

list::list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_page)
    : list_view(
          in_area,
          {.item_height = PIECE_ROW_HEIGHT,
           .gap_v = PIECE_ROW_GAP,
           .start_y = PIECE_LIST_TOP,
           .pool_lines = 4,
           .starts_scrolling = false},
          [in_atlas] { return engine::make<item>(in_atlas); }, in_page) {}

// The list is reset before the pieces are gathered.
bool list::make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
    make_list_gathered(&list::get_vec, false, in_atlas);
    return !records().empty();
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
page1::page1(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {
    const engine::rect box = item_page_room();
    img_slot_ = ui_util::init_img(this, atlas_, "slot", box.x, box.y);
    const double x = box.x + SLOT_SIZE + theme::GAP;
    const theme::text_style style = theme::BODY_LIGHT.sized(REWARD_SIZE);
    txt_title_ =
        kit::add_text(this, {x, box.y, DECK_DESC_WIDTH, DECK_TITLE_HEIGHT}, lang_text(lang_enum::PET_RING_DECK),
                      style.colored(ORANGE).titled(), text_align_enum::LEFT, text_align_enum::TOP);
    txt_desc2_ =
        kit::add_text(this, {x, box.y + DECK_TITLE_HEIGHT, DECK_DESC_WIDTH, DECK_DESC_HEIGHT},
                      lang_text(lang_enum::PET_RING_DECK_DESC1), style.sized(REWARD_NOTE_SIZE).colored(GREEN).titled(),
                      text_align_enum::LEFT, text_align_enum::TOP);
    txt_desc2_->set_leading(DECK_DESC_LEADING);
    const double desc_bottom = box.y + DECK_TITLE_HEIGHT + txt_desc2_->text_bounds().height;
    engine::rect room = box;
    kit::take_top(room, std::max(SLOT_SIZE, desc_bottom - box.y), ENTRY_GAP);
    const engine::rect caption = kit::take_top(room, LIST_CAPTION_HEIGHT, LINE_GAP);
    txt_list_ = kit::add_text(this, caption, lang_text(lang_enum::PET_RING_DECK_DESC), style.colored(ORANGE).titled(),
                              text_align_enum::LEFT, text_align_enum::TOP);
    if ((slot_ = reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_DECK, 0, 1, 1}, false, SLOT_SIZE,
                                                         SLOT_SIZE))) {
        slot_->set_touchable(false);
        add_child(slot_.get())->set_position(box.x, box.y);
    }
}

void page1::init_list() {
    if (list_obj_) return;
    // The list stands right under its caption; its scrolling waits for the page's first showing.
    const engine::rect area{txt_list_->x(), txt_list_->y() + LIST_CAPTION_HEIGHT + LINE_GAP, PIECE_LIST_AREA.width,
                            PIECE_LIST_AREA.height};
    list_obj_ = engine::make<list::list>(area, atlas_, this);
}

void page1::show() {
    if (list_obj_ && !std::exchange(did_add_event_, true)) list_obj_->add_event();
    if (list_obj_ && !std::exchange(did_reset_, true)) list_obj_->make(atlas_, {});
    page_abstract::show();
}

void page1::hide() {
    if (list_obj_ && std::exchange(did_add_event_, false)) list_obj_->remove_event();
    page_abstract::hide();
}

// Its list stops hearing, then the page lets go of its widgets and the list.
void page1::on_dispose() {
    if (list_obj_ && std::exchange(did_add_event_, false)) list_obj_->remove_event();
    img_slot_.dispose_and_reset();
    slot_.dispose_and_reset();
    txt_title_.dispose_and_reset();
    txt_desc2_.dispose_and_reset();
    txt_list_.dispose_and_reset();
    list_obj_.dispose_and_reset();
    did_reset_ = false;
    page_abstract::on_dispose();
}

namespace {

// An entry's slot background and title; the lines and the slot come after what stands under the title.
engine::text_field* add_entry_title(engine::sprite* in_entry, const engine::texture_atlas* in_atlas,
                                    engine::ref<engine::image>& out_slot_bg, int in_title) {
    out_slot_bg = ui_util::init_img(in_entry, in_atlas, "slot", 0, 0);
    return kit::add_text(in_entry, {ENTRY_TEXT_X, 0, ENTRY_LINE_WIDTH, ENTRY_TITLE_HEIGHT}, lang_text(in_title),
                         theme::BODY_LIGHT.sized(REWARD_SIZE).colored(ORANGE).titled(), text_align_enum::LEFT,
                         text_align_enum::TOP);
}

// The lines under an entry's title, from that height down, then its slot over the slot background.
void add_entry_lines_and_slot(engine::sprite* in_entry, engine::ref<txt_multiline>& out_lines,
                              engine::ref<reward_slot_abstract>& out_slot, const obj::reward_data& in_reward,
                              double in_lines_y, std::initializer_list<int> in_lines) {
    out_lines = in_entry->add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), ENTRY_LINE_SIZE, GREEN,
                                                                ENTRY_LINE_WIDTH, ENTRY_LINE_HEIGHT, ENTRY_LINE_PITCH,
                                                                text_align_enum::LEFT));
    out_lines->set_position(ENTRY_TEXT_X, in_lines_y);
    for (const int line : in_lines) out_lines->add(lang_text(line));
    if ((out_slot = reward_slot_factory::getInstance().make(in_reward, false, SLOT_SIZE, SLOT_SIZE)))
        in_entry->add_child(out_slot.get());
}

} // namespace

void item_deck::init(const engine::texture_atlas* in_atlas) {
    using namespace lang_enum;
    txt_title_ = add_entry_title(this, in_atlas, img_slot_, EQUIPMENT_A_51_DECK);
    add_entry_lines_and_slot(this, txt_desc_, slot_, {obj::reward_enum::TYPE_DECK, 0, 1, 1}, ENTRY_LINES_TOP,
                             {EQUIPMENT_A_51_DECK_APPEAR1, EQUIPMENT_A_51_DECK_APPEAR2});
}

// The help stands under the title, above the lines, which start lower for it.
void item_reinforcement_safe::init(const engine::texture_atlas* in_atlas) {
    using namespace lang_enum;
    txt_title_ = add_entry_title(this, in_atlas, img_slot_, REINFORCEMENT_SAFE);
    txt_help_ = kit::add_text(
        this, {ENTRY_TEXT_X, ENTRY_LINES_TOP, ENTRY_LINE_WIDTH, ENTRY_HELP_HEIGHT}, lang_text(REINFORCEMENT_SAFE_DESC),
        theme::BODY_LIGHT.sized(ENTRY_LINE_SIZE).colored(ORANGE).titled(), text_align_enum::LEFT, text_align_enum::TOP);
    txt_help_->set_leading(ENTRY_HELP_LEADING);
    add_entry_lines_and_slot(this, txt_desc_, slot_, {obj::reward_enum::TYPE_ITEM, 13, 1, 1},
                             ENTRY_LINES_TOP_UNDER_HELP, {REINFORCEMENT_SAFE_APPEAR1, REINFORCEMENT_SAFE_APPEAR2});
}

page2::page2(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {
    const engine::rect box = item_page_room();
    item_vec_.emplace_back(add_child(engine::make<item_deck>(atlas_).get()));
    item_vec_.back()->set_position(box.x, box.y);
    item_vec_.emplace_back(add_child(engine::make<item_reinforcement_safe>(atlas_).get()));
    item_vec_.back()->set_position(box.x, box.y + SECOND_ENTRY_Y);
}

} // namespace item_sub

bool item_sub::boss_dungeon_reward_item_sub::init_list() {
    using namespace item_sub;
    const engine::ref<page1> first = engine::make<page1>(atlas_.get());
    add_page(first.get());
    first->init_list();
    add_page(engine::make<page2>(atlas_.get()).get());
    return true;
}

bool monster::list::list::make(const engine::texture_atlas* in_atlas) {
    make_list(MONSTERS, false, in_atlas);
    return !records().empty();
}

bool monster::boss_dungeon_reward_monster::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_still_monster_list<list::list>(this);
    return true;
}

bool monster::boss_dungeon_reward_monster::reset() {
    if (std::exchange(did_reset_, true)) return false;
    auto* const monsters = static_cast<list::list*>(list_obj_.get());
    return monsters && monsters->make(atlas_.get());
}

void boss_dungeon_reward::make_parts(const engine::rect& /*in_panel*/) {
    // The placed header hands over the whole panel; the pages keep to their own ground.
    add_part(engine::make<desc::boss_dungeon_reward_desc>(atlas_.get()));
    add_part(engine::make<item_main::boss_dungeon_reward_item_main>(atlas_.get()));
    add_part(engine::make<item_sub::boss_dungeon_reward_item_sub>(atlas_.get()));
    add_part(engine::make<monster::boss_dungeon_reward_monster>(atlas_.get()));
}

void boss_dungeon_reward::onHide() {
    help_popup_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace boss_dungeon_reward

} // namespace packbound::ui::popups

template class packbound::ui::common::pager<
    packbound::ui::popups::boss_dungeon_reward::boss_dungeon_reward_part_abstract>;
