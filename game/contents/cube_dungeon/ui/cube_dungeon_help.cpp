/*
 * Builds the help of one weekday dungeon: a description page, pages of its monsters' pet cubes,
 * and a list of the monsters. init_contents() lays out the frame and sets the popup's own table
 * reader to work; the answer, a load or a failure, leads through check_complete_load() to the
 * completed frame. The panels are then built in tab order from one shared row, which they keep as
 * a plain pointer, and set_info() writes the title and loads the picture. Without the row there
 * are no panels and the title is empty, but the picture is still asked for.
 */
#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using namespace packbound::ui::popups;
using namespace packbound::ui::popups::help_style;
using cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;

constexpr double TAB_LABEL_SIZE = 18;
// The header of the dungeons' help panel; of the dungeon's picture it shows the top band, which holds the dungeon's
// signs and its day whole, as a strip under the two lines.
const header_places HEADER = [] {
    // Starts as a copy of the shared header, so a change made there reaches this one too, save for
    // the two places set here. init_contents() passes HEADER by address, which holds because it
    // lives as long as the program.
    header_places places = DUNGEON_HELP_HEADER;
    places.tab_label.size = TAB_LABEL_SIZE;
    places.picture_window = {14, 0, 602, 80};
    return places;
}();
constexpr double PICTURE_SIZE = 103;
/// The legend's mark over a cube picture's corner.
constexpr engine::point SYMBOL_PLACE{76, -21};
constexpr double HEADING_HEIGHT = 40;
constexpr double ENTRY_TEXT_SIZE = 18;
constexpr double DESC_LEADING = -5;
// A cube entry, from its top left corner: the name beside the picture, then six stat lines or the two help lines,
// then the abilities from a fixed place, each under the one before.
constexpr double TEXT_X = PICTURE_SIZE + 36;
constexpr double NAME_HEIGHT = 30;
constexpr double STAT_PITCH = 23;
constexpr int STAT_LINES = 6;
constexpr double HELP_PITCH = 25;
constexpr double ABILITY_SIZE = 17;
constexpr int ABILITY_LINES = 4;
constexpr double ENTRY_GAP = 24;
// The normal entry ends with its fixed-stats line under its six stat lines, whatever it fills.
constexpr double NORMAL_ENTRY_HEIGHT = NAME_HEIGHT + STAT_LINES * STAT_PITCH + NAME_HEIGHT;
// The first pet's two level-51 cubes stand for the two kinds that every dungeon pays.
constexpr int SAMPLE_CUBE_51 = 1;
constexpr int SAMPLE_CUBE_A_51 = 2;

/// The dungeon named by its monsters, as the header and the description page write it; empty without any.
std::string dungeon_title(const logic::data::cube_dungeon_data* in_row) {
    if (!in_row || in_row->monster_index_vec().empty()) return {};
    // A monster missing from the monster table is left out of the names.
    std::string names;
    // Falls only once a name has been written, not after the first slot. If the first of three
    // monsters is missing from the table, the other two still read "A, B", with no comma in front.
    bool is_first = true;
    for (const int monster : in_row->monster_index_vec()) {
        const auto* const found = obj::monster_table::getInstance().get_data_using_index(monster);
        if (!found) continue;
        names += (is_first ? "" : ", ") + found->name();
        is_first = false;
    }
    return lang_text(lang_enum::CUBE_DUNGEON, names);
}

/// The row of that dungeon in the help's own reader once it has answered; null without it.
const logic::data::cube_dungeon_data* dungeon_row(const logic::data::local_data* in_reader, bool in_is_loaded,
                                                  int in_index) {
    // Being loaded means only that the table has answered, and a failed load counts as an answer.
    // Callers therefore still check the row for null.
    return in_is_loaded && in_reader ? in_reader->get_data_using_index(in_index) : nullptr;
}

const packbound::logic::cube::data::cube_data* cube_row(int in_index) {
    return packbound::logic::cube::data::local_data::getInstance().get_data_using_index(in_index);
}

/// A cube's picture at the top left, over the slot.
cube_pic* add_cube_picture(engine::container* in_parent, int in_cube_index) {
    cube_pic* const picture = in_parent->add_child(engine::make<cube_pic>(""));
    picture->set_symbol_pos(SYMBOL_PLACE.x, SYMBOL_PLACE.y);
    picture->set_info(in_cube_index, false);
    return picture;
}

/// A text at a place beside an entry's picture, as tall as it wraps.
engine::text_field* add_entry_text(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                                   const theme::text_style& in_style, double in_leading = 0) {
    // Set to the top left instead of the kit's default, so that a text which wraps grows downwards
    // from its place.
    engine::text_field* const text =
        kit::add_text(in_parent, in_box, in_text, in_style, text_align_enum::LEFT, text_align_enum::TOP);
    text->set_leading(in_leading);
    return text;
}

// The texts beside a picture end where the page's room does.
constexpr double ENTRY_WIDTH = DUNGEON_HELP_PAGES.width - 2 * theme::GAP - TEXT_X;
// 103 - 30 = 73: name and description together are as tall as the picture beside them.
constexpr double DESC_BOX_HEIGHT = PICTURE_SIZE - NAME_HEIGHT;

} // namespace

// Only the index is kept. The row is looked up by it each time it is needed, since the table may
// not have answered yet.
void cube_dungeon_help::set_arg(const cube_dungeon_help_arg& in_arg) { cube_dungeon_index_ = in_arg.index; }

// The captions stand in the order of TYPE_DESC, TYPE_CUBE and TYPE_MONSTER, 0 to 2.
// init_part_vec() adds the panels in the same order, so a new tab needs its place in both.
void help::tab::tab_list::init(const engine::texture_atlas* in_atlas) {
    make_tabs(in_atlas,
              {lang_text(lang_enum::CUBE_DUNGEON_TAB1), lang_text(lang_enum::CUBE_DUNGEON_TAB2),
               lang_text(lang_enum::CUBE_DUNGEON_TAB3)},
              HEADER.tab_label);
}

void cube_dungeon_help::init_contents() {
    // Its close button closes in silence.
    close_clicks_ = false;
    // The header first, its title still empty; the table's answer, a turn later, completes the screen.
    init_frame({.picture = "",
                .title = "",
                .desc = lang_text(lang_enum::CUBE_DUNGEON_HELP),
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .close_face = embed_image_common_name::btn_close3,
                .places = &HEADER},
               {lang_enum::CUBE_DUNGEON_TAB1, lang_enum::CUBE_DUNGEON_TAB2, lang_enum::CUBE_DUNGEON_TAB3});
    // Set before the load begins, so that the table's answer finds the frame ready however soon it
    // comes.
    is_loaded_normal_ = true;
    dungeon_data_ = engine::make<logic::data::local_data>();
    // A failure takes the same path as a success. Otherwise a table that cannot be read would
    // leave the screen waiting for good; this way it completes without panels.
    const auto answered = [this] {
        is_loaded_data_ = true;
        check_complete_load();
    };
    // Both listeners stand before load_data() is called, so no answer can slip by unheard.
    dungeon_data_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, answered);
    dungeon_data_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, answered);
    dungeon_data_->load_data();
}

void cube_dungeon_help::check_complete_load() {
    // Panels that already exist show that the frame was completed, so another answer does not
    // build them a second time.
    if (!is_loaded_normal_ || !is_loaded_data_ || !part_vec_.empty()) return;
    complete_frame();
}

void cube_dungeon_help::init_part_vec() {
    const logic::data::cube_dungeon_data* const dungeon =
        dungeon_row(dungeon_data_.get(), is_loaded_data_, cube_dungeon_index_);
    if (!dungeon) return;
    using help::tab::tab_list;
    // The local ref keeps the new panel alive until add_part() has received it. An empty ref is
    // skipped.
    for (const int tab : {tab_list::TYPE_DESC, tab_list::TYPE_CUBE, tab_list::TYPE_MONSTER})
        if (engine::ref<part_abstract> part = make_part(tab, dungeon)) add_part(part.get());
}

engine::ref<part_abstract> cube_dungeon_help::make_part(int in_tab,
                                                        const logic::data::cube_dungeon_data* in_row) const {
    using help::tab::tab_list;
    switch (in_tab) {
    case tab_list::TYPE_DESC: return engine::make<help::desc::part_desc>(atlas_.get(), in_row);
    case tab_list::TYPE_CUBE: return engine::make<help::part_cube>(atlas_.get(), in_row);
    case tab_list::TYPE_MONSTER: return engine::make<help::monster::part_monster>(atlas_.get(), in_row);
    default: return {};
    }
}

void cube_dungeon_help::set_info() {
    help_popup_abstract::set_info();
    // The title needs the dungeon's row, so it can't be written along with the rest of the frame
    // in init_contents(), where the table has yet to be read.
    set_title();
    set_pic();
}

void cube_dungeon_help::set_title() {
    txt_title_->set_text(dungeon_title(dungeon_row(dungeon_data_.get(), is_loaded_data_, cube_dungeon_index_)));
}

// The pictures are filed under the special dungeon's index, not the weekday dungeon's, hence the
// conversion. Only the index is used here, so this works without the row.
void cube_dungeon_help::set_pic() {
    const int special_row = cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(cube_dungeon_index_);
    pic_->set_pic_using_url({}, img_path(fill_text("overview_img/dungeon/special/{0}.png", special_row)), false);
}

void cube_dungeon_help::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void cube_dungeon_help::on_dispose() {
    // The listeners capture this popup, so they go before the reader is released. Clearing both
    // flags afterwards makes a later init_contents() wait for its own table again.
    if (dungeon_data_) dungeon_data_->remove_event_listeners(this);
    dungeon_data_.reset();
    is_loaded_normal_ = false;
    is_loaded_data_ = false;
    popup_taking::on_dispose();
}

namespace help {

namespace {
// Each page keeps to the panel's room, less a margin.
engine::rect page_room() { return DUNGEON_HELP_PAGES.grown(-theme::GAP); }
} // namespace

// in_room is the page's own copy and serves as a cursor: what is added takes its height off the
// top, and the next thing is placed at the corner that remains. Changing the order of these calls
// changes the layout.
desc::page1::page1(engine::rect in_room, const engine::texture_atlas* in_atlas,
                   const logic::data::cube_dungeon_data* in_row) {
    add_line(this, in_room, HEADING_HEIGHT, dungeon_title(in_row), HEADING);
    add_line(this, in_room, 90, lang_text(lang_enum::CUBE_DUNGEON_DESC1), BODY)->set_leading(DESC_LEADING);
    engine::texture* const slot = in_atlas ? in_atlas->get_texture("slot") : nullptr;
    add_child(engine::make<cube_desc_grade_normal_51>(slot))->set_position(in_room.x, in_room.y);
    // Moves the corner down by one picture and a gap, so that the second cube stands clear of the
    // first.
    kit::take_top(in_room, PICTURE_SIZE, theme::GAP);
    add_child(engine::make<cube_desc_grade_a_51>(slot))->set_position(in_room.x, in_room.y);
}

void desc::part_desc::init() {
    init_page_vec();
    init_arrow(false);
}

// The temporary ref lives until the end of the statement, so the page is still held while
// add_page() takes it.
void desc::part_desc::init_page_vec() { add_page(init_page().get()); }

engine::ref<desc::page1> desc::part_desc::init_page() const {
    return engine::make<page1>(page_room(), atlas_.get(), cube_dungeon_data_);
}

void part_cube::init() {
    init_page_vec();
    init_arrow(false);
}

void part_cube::init_page_vec() {
    if (!cube_dungeon_data_) return;
    // Pages follow the monsters but need not match them in number. Of four monsters, one without a
    // pet leaves three pages, while a monster that stands twice gets two.
    for (const int monster : cube_dungeon_data_->monster_index_vec()) {
        const int pet = obj::monster_enum::convert_monster_index_to_pet_index(monster);
        // A negative pet index means that the monster has no pet, so the cube manager is not
        // asked.
        const auto cubes =
            pet >= 0 ? packbound::logic::cube::cube_manager::getInstance().get_cube_pet_data(pet) : nullptr;
        if (cubes) add_page(init_page(cubes->index_cube_grade_normal_51, cubes->index_cube_grade_a_51).get());
    }
}

engine::ref<page_cube> part_cube::init_page(int in_cube_index_grade_normal_51, int in_cube_index_grade_a_51) const {
    return engine::make<page_cube>(page_room(), atlas_.get(), in_cube_index_grade_normal_51, in_cube_index_grade_a_51);
}

page_cube::page_cube(engine::rect in_room, const engine::texture_atlas* in_atlas, int in_cube_index_grade_normal_51,
                     int in_cube_index_grade_a_51)
    : cube_index_grade_normal_51_(in_cube_index_grade_normal_51), cube_index_grade_a_51_(in_cube_index_grade_a_51) {
    engine::texture* const slot = in_atlas ? in_atlas->get_texture("slot") : nullptr;
    add_child(engine::make<cube_item_grade_normal_51>(in_cube_index_grade_normal_51, slot))
        ->set_position(in_room.x, in_room.y);
    // The normal entry takes 30 + 6 * 23 + 30 = 198; with the gap of 24 this one starts 222 below
    // the top of the room. The height is fixed, so the place stays the same when the normal cube
    // has fewer stats.
    add_child(engine::make<cube_item_grade_a_51>(in_cube_index_grade_a_51, slot))
        ->set_position(in_room.x, in_room.y + NORMAL_ENTRY_HEIGHT + ENTRY_GAP);
}

void cube_desc_abstract::init() {
    // The slot is added before the picture so that it lies beneath it.
    img_slot_ = ui_util::init_img_using_texture(this, slot_, 0, 0);
    pic_ = add_cube_picture(this, cube_index_);
    txt_title_ = add_entry_text(this, {TEXT_X, 0, ENTRY_WIDTH, NAME_HEIGHT}, "", SUBHEADING.sized(ENTRY_TEXT_SIZE));
    txt_desc_ = add_entry_text(this, {TEXT_X, NAME_HEIGHT, ENTRY_WIDTH, DESC_BOX_HEIGHT}, "",
                               BODY.sized(ENTRY_TEXT_SIZE), DESC_LEADING);
    // Comes last because the grades write into the two texts made above. It is called from here
    // and not from the constructor, where the derived class's override could not be reached yet.
    set_text();
}

cube_desc_grade_normal_51::cube_desc_grade_normal_51(engine::texture* in_slot)
    : cube_desc_abstract(in_slot, SAMPLE_CUBE_51) {}

void cube_desc_grade_normal_51::set_text() {
    txt_title_->set_text(lang_text(lang_enum::CUBE_51));
    txt_desc_->set_text(lang_text(lang_enum::CUBE_51_DESC1));
}

cube_desc_grade_a_51::cube_desc_grade_a_51(engine::texture* in_slot) : cube_desc_abstract(in_slot, SAMPLE_CUBE_A_51) {}

void cube_desc_grade_a_51::set_text() {
    txt_title_->set_text(lang_text(lang_enum::CUBE_A_51));
    txt_desc_->set_text(lang_text(lang_enum::CUBE_A_51_DESC2_1));
}

// The part that both grades share. Each calls it first and then places its own lines below the
// name, from NAME_HEIGHT down.
void cube_item_abstract::init() {
    img_slot_ = ui_util::init_img_using_texture(this, slot_, 0, 0);
    pic_ = add_cube_picture(this, cube_index_);
    txt_name_ =
        add_entry_text(this, {TEXT_X, 0, ENTRY_WIDTH, NAME_HEIGHT},
                       packbound::logic::cube::cube_manager::getInstance().str_name(cube_index_, true), SUBHEADING);
}

void cube_item_grade_normal_51::init() {
    cube_item_abstract::init();
    // All six lines are made once, whatever the cube has, and set_stat() decides which are seen.
    // They stand at 30, 53 and so on to 145, which puts the fixed-stats line at 168.
    for (int at = 0; at < STAT_LINES; ++at) {
        stat_vec_.emplace_back(add_child(engine::make<packbound::ui::popups::reward_detail_equipment::stat_obj>()));
        stat_vec_.back()->set_position(TEXT_X, NAME_HEIGHT + at * STAT_PITCH);
    }
    txt_fix_ = add_entry_text(this, {TEXT_X, NAME_HEIGHT + STAT_LINES * STAT_PITCH, ENTRY_WIDTH, NAME_HEIGHT},
                              lang_text(lang_enum::STAT_FIX), BODY.sized(ENTRY_TEXT_SIZE).colored(theme::LIGHT_MUTED));
    // Must follow the loop above, as set_stat() indexes stat_vec_ up to STAT_LINES without
    // checking its size.
    set_info(cube_index_);
}

bool cube_item_grade_normal_51::set_info(int in_cube_index) { return set_stat(in_cube_index); }

bool cube_item_grade_normal_51::set_stat(int in_cube_index) {
    // Hidden before the row is looked up, so a missing row shows no stats and a shorter one leaves
    // no old lines behind.
    for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : stat_vec_) line->hide();
    const auto* const row = cube_row(in_cube_index);
    if (!row) return false;
    const auto& ranges = packbound::logic::equipment::equipment_manager::getInstance();
    for (int at = 0; at < std::min<int>(STAT_LINES, std::ssize(row->stat_vec())); ++at)
        set_stat_internal(*stat_vec_[at], row->stat_vec()[at].index(), ranges.str_stat_min_max(row->stat_vec()[at]));
    return true;
}

bool cube_item_grade_normal_51::set_stat_internal(packbound::ui::popups::reward_detail_equipment::stat_obj& in_line,
                                                  int in_stat_index, std::string_view in_range) {
    in_line.set_info(in_stat_index, in_range);
    in_line.reset_diff_stat();
    in_line.color(BODY_COLOR);
    // Undoes the hide() with which set_stat() began, for the lines that are filled.
    in_line.show();
    return true;
}

void cube_item_grade_a_51::init() {
    cube_item_abstract::init();
    txt_help_ =
        add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), ENTRY_TEXT_SIZE, theme::LIGHT_MUTED,
                                              ENTRY_WIDTH, HELP_PITCH, HELP_PITCH, text_align_enum::LEFT));
    // Two lines at a pitch of 25 run from 30 to 80, just above the abilities at 85. That holds
    // only while neither line wraps, since the abilities' start does not move with this text.
    txt_help_->set_position(TEXT_X, NAME_HEIGHT);
    txt_help_->add(lang_text(lang_enum::CUBE_A_51_DESC1));
    txt_help_->add(lang_text(lang_enum::CUBE_A_51_DESC2));
    // All four begin at the same place, and set_ability() spreads them out once their texts are
    // known. Each box is 2 * 17 * 1.3 = 44.2 tall, room for an ability that wraps once.
    for (int at = 0; at < ABILITY_LINES; ++at)
        ability_vec_.emplace_back(add_entry_text(
            this, {TEXT_X, ABILITY_START_POS_Y, ENTRY_WIDTH, 2 * ABILITY_SIZE * 1.3}, "", BODY.sized(ABILITY_SIZE)));
    set_info(cube_index_);
}

bool cube_item_grade_a_51::set_info(int in_cube_index) { return set_ability(in_cube_index); }

bool cube_item_grade_a_51::set_ability(int in_cube_index) {
    // Emptied as well as hidden, so that nothing of an earlier cube remains if the row is missing
    // or has fewer abilities.
    for (const engine::ref<engine::text_field>& line : ability_vec_) {
        line->set_text("");
        line->set_visible(false);
    }
    const auto* const row = cube_row(in_cube_index);
    if (!row) return false;
    const auto& abilities = packbound::logic::ability::ability_manager::getInstance();
    // Each line stands right under the text of the one before.
    double y = ABILITY_START_POS_Y;
    // Shows at most four abilities. If the first text is 22 tall, the second starts at 85 + 22 =
    // 107; if it wraps to 44, at 129.
    for (int at = 0; at < std::min<int>(ABILITY_LINES, std::ssize(row->ability_vec())); ++at) {
        engine::text_field& line = *ability_vec_[static_cast<std::size_t>(at)];
        line.set_y(y);
        line.set_text(abilities.str_ability_minmax_using_data(row->ability_vec()[at], true));
        line.set_visible(true);
        // Measured only after set_text(), because the height depends on how this text wraps.
        y += line.text_bounds().height;
    }
    return true;
}

monster::list::list::list(const engine::rect& in_area, engine::container* in_part)
    : monster_list_of(in_area, MONSTER_NAME_SIZE, ROW_WIDTH, in_part) {}

// The rows have to be made before records() is asked, as its being empty is what tells the caller
// that there is nothing to show.
bool monster::list::list::make(const engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row) {
    make_list(get_vec(in_row), false, in_atlas);
    return !records().empty();
}

// Each monster is paired with the dungeon's one level, and repeats are kept: monsters 5 and 5 at
// level 30 give two equal pairs, thus two rows.
std::vector<obj::unit_index_lv_data> monster::list::list::get_vec(const logic::data::cube_dungeon_data* in_row) {
    std::vector<obj::unit_index_lv_data> monsters;
    if (in_row)
        for (const int monster : in_row->monster_index_vec()) push_vec(monsters, monster, in_row->monster_lv());
    return monsters;
}

void monster::list::list::push_vec(std::vector<obj::unit_index_lv_data>& out_vec, int in_monster_index, int in_lv) {
    out_vec.push_back({in_monster_index, in_lv});
}

monster::part_monster::part_monster(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row)
    : part_cube_dungeon_help(in_atlas, in_row) {}

bool monster::part_monster::init_list() {
    // False here means that the list is already there, not that something failed; the existing
    // list is left as it is.
    if (list_obj_) return false;
    list_obj_ = packbound::ui::popups::add_still_monster_list<list::list>(this);
    return true;
}

bool monster::part_monster::make_list() {
    // False until init_list() has run. The cast holds because init_list() puts a list::list into
    // list_obj_; another kind of list there would need this line changed too.
    return list_obj_ && static_cast<list::list&>(*list_obj_).make(atlas_.get(), cube_dungeon_data_);
}

} // namespace help

} // namespace packbound::contents::cube_dungeon::ui
