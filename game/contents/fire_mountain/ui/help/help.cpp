/*
 * Fills the fire mountain help's four panels: the description, two armours, four stones and the
 * monsters. Each panel's init puts what all its pages share, such as titles and notes, on the
 * panel itself and adds the pages over the same room, so a page has to leave space for them. An
 * armour entry makes its empty rows first and then fills them from the equipment tables through
 * set_info. The stones and the description carry their words here in the code, in one language.
 */
#include "game/contents/fire_mountain/ui/help/help.h"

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
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/stat_lines.h"

#include <algorithm>

namespace packbound::contents::fire_mountain::ui::help {

using packbound::ui::popups::DUNGEON_HELP_PAGES;
namespace kit = packbound::kit;
namespace theme = packbound::theme;
using packbound::logic::equipment::equipment_manager;

namespace {

// The mode's name, as its help writes it whatever the language.
constexpr const char* FIRE_MOUNTAIN_NAME = "vu v";
constexpr theme::color ORANGE = 0xF9680C;
// The rules' and the stones' names are a redder orange than the armours' names.
constexpr theme::color RULE_ORANGE = 0xFF6600;
// Green is for stats, stone lines and the description, purple for the set heading and teal for the
// notes.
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
// These sizes and counts add up to an entry's height: 30 + 4 * 23 + 10 + 2 * 25 + 10 + 28 + 3 * 42
// = 346. It hangs 30 below its page's top, so it ends at 376, and a larger count or pitch soon
// runs into the drop note at 400.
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
// A stone's picture is 103 high and the next stone starts 118 down, so an entry has room for its
// name and three lines: the third starts at 69 and its box ends at 96.
constexpr double STONE_NAME_SIZE = 18;
constexpr double STONE_LINE_SIZE = 16;
constexpr double STONE_LINE_PITCH = 23;
constexpr double STONE_LINE_WIDTH = 500;

// Text set to the left and top of its box, so a line keeps its place whatever the box's height.
// Callers keep the returned field only if they change it later.
engine::text_field* add_left(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                             double in_size, theme::color in_color) {
    return kit::add_text(in_parent, in_box, in_text, theme::BODY_LIGHT.sized(in_size).colored(in_color),
                         text_align_enum::LEFT, text_align_enum::TOP);
}

/// A stone's own lines under its name, 23 apart, kept in its list of lines.
void add_stone_lines(engine::container* in_entry, std::vector<engine::ref<engine::text_field>>& out_lines,
                     std::initializer_list<const char*> in_lines) {
    // Starts one pitch down, as the name takes the first line: three lines stand at 23, 46 and 69.
    // Each box is 4 taller than the pitch and so overlaps the next a little.
    double y = STONE_LINE_PITCH;
    for (const char* const line : in_lines) {
        out_lines.emplace_back(
            add_left(in_entry, {TEXT_X, y, STONE_LINE_WIDTH, STONE_LINE_PITCH + 4}, line, STONE_LINE_SIZE, GREEN));
        y += STONE_LINE_PITCH;
    }
}

/// A note against the right edge at the top of a room, which keeps what is left below it.
void add_note(engine::container* in_parent, engine::rect& out_room, std::string_view in_note) {
    // The strip is cut from the caller's own rectangle, so out_room is 30 shorter on return and
    // its y 30 lower.
    kit::add_text(in_parent, kit::take_top(out_room, NOTE_HEIGHT, 0), in_note,
                  theme::BODY_LIGHT.sized(NOTE_SIZE).colored(TEAL), text_align_enum::RIGHT);
}

// An armour's entry, under the panel's note.
void add_armour(engine::container* in_page, const engine::texture_atlas* in_atlas, int in_piece,
                const engine::rect& in_box) {
    // The note belongs to the panel and not to this page, so in_box still includes its strip and
    // the entry has to step below it.
    in_page->add_child(engine::make<equipment_item>(in_piece, in_atlas))
        ->set_position(in_box.x, in_box.y + NOTE_HEIGHT);
}

// Entry needs no arguments: each stone type brings its own picture, name and lines.
template <class Entry> void add_stone(engine::container* in_page, engine::point in_place) {
    in_page->add_child(engine::make<Entry>())->set_position(in_place.x, in_place.y);
}

void stones(engine::container* in_page, engine::rect in_box) {
    // The note stands at the top right, beside the first stone's name.
    add_note(in_page, in_box, UNIQUE_NOTE);
    // Undoes the 30 that add_note has just taken, so that the first stone starts level with the
    // note. For a box at y 100 the note moves it to 130, this brings it back to 100, and the
    // stones stand at 100, 218, 336 and 454.
    const engine::point top{in_box.x, in_box.y - NOTE_HEIGHT};
    add_stone<ingredient_item_type_a>(in_page, top);
    add_stone<ingredient_item_type_b>(in_page, {top.x, top.y + STONE_PITCH});
    add_stone<ingredient_item_type_c>(in_page, {top.x, top.y + 2 * STONE_PITCH});
    add_stone<ingredient_item_type_d>(in_page, {top.x, top.y + 3 * STONE_PITCH});
}

// The description: its title, then one block of lines 23 apart.
constexpr double ABOUT_TITLE_SIZE = 24;
constexpr double ABOUT_LINE_GAP = 2;
constexpr double ABOUT_SIZE = 18;
constexpr double ABOUT_PITCH = 23;
constexpr double MONSTER_NAME_SIZE = 20;

// The panel's title, above its page.
constexpr double ABOUT_TITLE_HEIGHT = 30;

// Placed on the panel, in the same room that page_room gives the page; fire_mountain_about leaves
// the strip free for it.
void fire_mountain_about_title(engine::container* in_part) {
    const engine::rect room = DUNGEON_HELP_PAGES.grown(-theme::GAP);
    kit::add_text(in_part, {room.x, room.y, room.width, ABOUT_TITLE_HEIGHT}, FIRE_MOUNTAIN_NAME,
                  theme::BODY_LIGHT.sized(ABOUT_TITLE_SIZE).colored(GREEN), text_align_enum::LEFT,
                  text_align_enum::TOP);
}

void fire_mountain_about(engine::container* in_page, engine::rect in_box) {
    // Skips the title's 30 and a gap of 2, so the block starts 32 below the top of the page.
    kit::take_top(in_box, ABOUT_TITLE_HEIGHT, ABOUT_LINE_GAP);
    // One block of eighteen lines, 23 apart, green unless a line or a part of it says otherwise: the rules in orange,
    // and in the drops the acts in white and what drops in orange.
    auto* const block =
        in_page->add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), ABOUT_SIZE, GREEN, in_box.width,
                                                       ABOUT_PITCH + 4, ABOUT_PITCH, text_align_enum::LEFT));
    block->set_position(in_box.x, in_box.y);
    // Gives marked-up text, so its lines must be added with is_html set. Whatever is appended
    // after it, such as the words on a low chance, falls outside the font tags and keeps the
    // line's green.
    const auto drop = [](std::string_view in_acts, std::string_view in_what) {
        return fill_text("액트 <font color=\"#FFFFFF\">{0}</font> : <font color=\"#FF6600\">{1}</font>", in_acts,
                         in_what);
    };
    // Each entry is the text, its base colour and whether it holds markup. The flag has to be true
    // for lines with font tags or escaped brackets, or these would be shown as written. Empty
    // entries are blank lines that part the story, the rules and the drops.
    for (const auto& [text, color, is_html] : std::initializer_list<std::tuple<std::string, theme::color, bool>>{
             {"화산 깊은 곳, 용암이 흐르는 길 끝에", GREEN, false},
             {"화염의 기사가 잠들어 있다.", GREEN, false},
             {"", GREEN, false},
             {"- 총 10개의 액트로 이루어진 던전입니다.", RULE_ORANGE, false},
             {"- 영웅 포함 전열 4명, 대기 4명의 8인 던전입니다.", RULE_ORANGE, false},
             {"- 최고급 장비의 재료인 붉은 돌을 얻을 수 있는", RULE_ORANGE, false},
             {"  유일한 던전입니다.", RULE_ORANGE, false},
             {"- 용암지대 장비의 마지막 방어구는 액트 10의", RULE_ORANGE, false},
             {"  화염의 기사에게서 낮은 확률로 드랍됩니다.", RULE_ORANGE, false},
             {"", GREEN, false},
             {"&lt;던전 보상&gt;", GREEN, true},
             {drop("1~10", "에트나 스톤"), GREEN, true},
             {drop("1~10", "눈물의 결정"), GREEN, true},
             {drop("5~10", "천년의 큐브") + " (낮은 확률)", GREEN, true},
             {drop("7~10", "붉은 돌") + " (낮은 확률)", GREEN, true},
             {"액트 <font color=\"#FFFFFF\">10</font> 화염의 기사 : <font color=\"#FF6600\">용암지대 갑옷</font>",
              GREEN, true},
             {"  <font color=\"#FF6600\">(상급, 일반)</font> 낮은 확률", GREEN, true},
             {"", GREEN, false}})
        block->add(text, color, is_html);
}

} // namespace

// Makes every row an entry can have, empty, with y running down from the name. The row counts are
// fixed here, and set_info later only fills, shows or hides what exists.
void equipment_item::init() {
    ui_util::init_img(this, atlas_, "slot", 0, 0);
    pic_ = add_child(engine::make<equipment_pic>(""));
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
        // The set line's title takes TITLE_WIDTH of the entry, and its text gets the rest.
        set_vec_.emplace_back(add_child(engine::make<set_obj>(ENTRY_WIDTH - set_obj::TITLE_WIDTH, SET_SIZE)));
        set_vec_.back()->set_position(TEXT_X, y);
    }
    // Has to come last, as it writes to the name, the picture and every row made above.
    set_info(index_);
}

// Goes from the equipment's row to its base and from the base to its set. Returns false if the row
// or its base is missing, and true once the entry is filled.
bool equipment_item::set_info(int in_equipment_index) {
    const auto hide_stats = [this] {
        for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : stat_vec_)
            line->hide();
    };
    const auto hide_abilities = [this] {
        for (const engine::ref<engine::text_field>& line : ability_vec_) {
            line->set_text("");
            line->set_visible(false);
        }
    };
    const auto hide_sets = [this] {
        for (const engine::ref<set_obj>& line : set_vec_) line->reset();
    };
    // The row holds this piece's stats and abilities; its base gives the name, the type and the
    // key to the set. The base is looked up only if there is a row.
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    if (!base) {
        // Only the frame and the set heading remain.
        hide_stats();
        hide_abilities();
        hide_sets();
        return false;
    }
    const equipment_manager& equipment = equipment_manager::getInstance();
    txt_name_->set_text(equipment.str_name(base));
    pic_->set_info(in_equipment_index, false);
    // All rows are hidden before the needed ones are shown, so that a piece with fewer stats
    // doesn't keep rows from an earlier call.
    hide_stats();
    std::vector<logic::equipment::data::equipment_stat_minmax_data> ranges;
    // The main stat, if there is one, comes first and the added ones follow in their order. Past
    // four rows the rest is left out: a main stat with four added ones shows the main and the
    // first three.
    if (row->stat()) ranges.push_back(*row->stat());
    ranges.insert(ranges.end(), row->add_stat_vec().begin(), row->add_stat_vec().end());
    for (int at = 0; at < std::min<int>(STAT_LINES, std::ssize(ranges)); ++at) {
        packbound::ui::popups::reward_detail_equipment::stat_obj& line = *stat_vec_[at];
        line.set_info(ranges[at].index(), equipment.str_stat_min_max(ranges[at]));
        // The entry stands alone, with no other piece to compare it with, so the difference is
        // cleared.
        line.reset_diff_stat();
        line.color(GREEN);
        line.show();
    }
    hide_abilities();
    for (int at = 0; at < std::min<int>(ABILITY_LINES, std::ssize(row->ability_vec())); ++at) {
        // The wording depends on the base's type as well as on the ability, so both are passed.
        ability_vec_[at]->set_text(logic::ability::ability_manager::getInstance().str_ability_using_data(
            row->ability_vec()[at], base->type()));
        ability_vec_[at]->set_visible(true);
    }
    hide_sets();
    using logic::equipment::equipment_enum;
    // Found by the base's index, not the piece's own; null leaves the set lines reset.
    const auto* const set =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(base->index());
    int line = 0;
    for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN;
         set && count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX && line < SET_LINES; ++count)
        if (const auto* const bonus = set->get_ability(count)) set_vec_[line++]->set_info(count, bonus, true);
    return true;
}

// A type without a texture name gets no picture, and the rest of its entry is still made. The icon
// is set a little inside the slot's square.
void ingredient_item_abstract::set_pic(int in_type) {
    const std::string_view frame = logic::ingredient::ingredient_enum::get_tex_name(in_type);
    if (frame.empty()) return;
    img_pic_ = kit::add_icon(this, engine::rect{0, 0, SLOT_SIZE, SLOT_SIZE}.grown(-theme::GRID),
                             packbound::common_texture(frame));
}

// The name fills the first line beside the picture, which is why add_stone_lines starts one pitch
// lower.
void ingredient_item_abstract::set_name(int in_type) {
    txt_name_ = add_left(this, {TEXT_X, 0, STONE_LINE_WIDTH, STONE_LINE_PITCH + 4},
                         logic::ingredient::ingredient_enum::get_name(in_type), STONE_NAME_SIZE, RULE_ORANGE);
}

// The four stones run through types 3, 2, 1 and 0 from top to bottom. The picture and the name are
// looked up by the same number, so the two calls must agree; the lines below them are fixed text
// and have to be changed by hand with it.
void ingredient_item_type_a::set_info() {
    set_pic(3);
    set_name(3);
    add_stone_lines(
        this, txt_desc_vec_,
        {"-화산 분화구에서만 발견되는 전설의 광물", "-최고급 장비 제작 재료", "-던전 드랍으로만 획득 가능"});
}

void ingredient_item_type_b::set_info() {
    set_pic(2);
    set_name(2);
    add_stone_lines(this, txt_desc_vec_,
                    {"-천 년 동안 불길에 달궈진 큐브", "-최상급 정련석", "-전설 등급 이상 장비 제작 재료"});
}

void ingredient_item_type_c::set_info() {
    set_pic(1);
    set_name(1);
    add_stone_lines(
        this, txt_desc_vec_,
        {"-꽃의 여신의 눈물로 만든 결정", "-희귀 등급 정련석", "-에트나 스톤과 함께 여러 장비의 기본 재료"});
}

void ingredient_item_type_d::set_info() {
    set_pic(0);
    set_name(0);
    add_stone_lines(this, txt_desc_vec_, {"-가장 널리 쓰이는 정련석", "-거의 모든 장비의 기본 재료"});
}

// The names stand in the order in which the help popup adds its panels.
void tab::tab_list::init(const engine::texture_atlas* in_atlas) {
    make_tabs(in_atlas, {FIRE_MOUNTAIN_NAME, "장비", "아이템", "몬스터"},
              packbound::ui::popups::DUNGEON_HELP_HEADER.tab_label);
}

// Each page of a panel keeps to the panel's room, less a margin.
namespace {
engine::rect page_room() { return DUNGEON_HELP_PAGES.grown(-theme::GAP); }
} // namespace

// The page draws everything in its constructor, in the room it is given.
desc::page1::page1(const engine::rect& in_room) { fire_mountain_about(this, in_room); }

// The title goes on the panel and the text on its page. The arrows are set up after the page has
// been added.
void desc::part_desc::init() {
    fire_mountain_about_title(this);
    add_page(engine::make<page1>(page_room()).get());
    init_arrow(false);
}

// Shows equipment 307; the second page shows 306. The numbers are indices into the equipment
// table, and one without a row leaves an entry with little more than its frame and set heading.
equipment::page1::page1(const engine::texture_atlas* in_atlas, const engine::rect& in_room) {
    add_armour(this, in_atlas, 307, in_room);
}

equipment::page2::page2(const engine::texture_atlas* in_atlas, const engine::rect& in_room) {
    add_armour(this, in_atlas, 306, in_room);
}

void part_equipment::init() {
    // Used for the notes alone: the pages are given the whole page_room again, and add_armour
    // makes up for the first note's strip.
    engine::rect room = page_room().grown(-theme::GRID);
    add_note(this, room, UNIQUE_NOTE);
    // Its y is counted from the top of the pages' ground, not from the room that the first note
    // has shortened. Both notes are the panel's own, so they stay while the pages turn.
    add_left(this, {room.x, DUNGEON_HELP_PAGES.y + DROP_NOTE_Y, room.width, NOTE_HEIGHT}, DROP_NOTE, NOTE_SIZE, TEAL);
    add_page(engine::make<equipment::page1>(atlas_, page_room()).get());
    add_page(engine::make<equipment::page2>(atlas_, page_room()).get());
    init_arrow(false);
}

item::page1::page1(const engine::rect& in_room) { stones(this, in_room); }

// All four stones fit on a single page.
void part_item::init() { add_page(engine::make<item::page1>(page_room()).get()); }

// The name size and row width are fixed here, and the base lays out the rows in the given area.
monster::list::list::list(const engine::rect& in_area, engine::container* in_part)
    : monster_list_of(in_area, MONSTER_NAME_SIZE, ROW_WIDTH, in_part) {}

// Each pair is a monster's index and the level it is shown at; the first stands at 80 and the
// others at 75. Returns false if no record came of them.
bool monster::list::list::make(const engine::texture_atlas* in_atlas) {
    // The levels are the help's own, not those the mode makes its monsters at.
    make_list({{74, 80}, {73, 75}, {21, 75}, {44, 75}, {46, 75}, {48, 75}, {49, 75}, {58, 75}, {61, 75}, {63, 75}},
              false, in_atlas);
    return !records().empty();
}

monster::part_monster::part_monster(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

// Makes the list on the first call and returns false on later ones, so a second list is never
// added. list_obj_ is set to the same list as list_.
bool monster::part_monster::init_list() {
    if (list_) return false;
    list_ = packbound::ui::popups::add_still_monster_list<list::list>(this);
    list_obj_ = list_;
    return true;
}

// False until init_list has made the list; after that, the answer is whether the list holds a
// record.
bool monster::part_monster::make_list() { return list_ && list_->make(atlas_.get()); }

} // namespace packbound::contents::fire_mountain::ui::help
