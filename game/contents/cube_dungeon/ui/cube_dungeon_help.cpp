#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"

#include "game/logic/ability/ability_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube_dungeon/cube_dungeon_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/ui/kit.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/stat_lines.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using namespace packbound::ui::popups;
using namespace packbound::ui::popups::help_style;
namespace cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;

constexpr double TAB_LABEL_SIZE = 18;
// The header of the dungeons' help panel; of the dungeon's picture it shows the top band, which holds the dungeon's
// sign and name whole, as a strip under the two lines.
const header_places HEADER = [] {
    header_places places = DUNGEON_HELP_HEADER;
    places.tab_label.size = TAB_LABEL_SIZE;
    places.picture_window = {10, 0, 616, 80};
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
constexpr double ABILITY_START_POS_Y = 85;
constexpr double ABILITY_SIZE = 17;
constexpr int ABILITY_LINES = 4;
constexpr double ENTRY_GAP = 24;
// The first pet's two level-51 cubes stand for the two kinds that every dungeon pays.
constexpr int SAMPLE_CUBE_51 = 1;
constexpr int SAMPLE_CUBE_A_51 = 2;

const packbound::logic::cube::data::cube_data* cube_row(int in_index) {
    return packbound::logic::cube::data::local_data::getInstance().get_data_using_index(in_index);
}

/// A cube's picture on the help's slot at a place.
void add_cube_picture(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                      int in_cube_index) {
    ui_util::init_img(in_parent, in_atlas, "slot", in_place.x, in_place.y);
    cube_pic* const picture = in_parent->add_child(engine::make<cube_pic>());
    picture->set_position(in_place.x, in_place.y);
    picture->set_symbol_pos(SYMBOL_PLACE.x, SYMBOL_PLACE.y);
    picture->set_info(in_cube_index);
}

/// A text at a place beside an entry's picture, as tall as it wraps.
engine::text_field* add_entry_text(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                                   const theme::text_style& in_style, double in_leading = 0) {
    engine::text_field* const text =
        kit::add_text(in_parent, in_box, in_text, in_style, text_align::left, text_align::top);
    text->set_leading(in_leading);
    return text;
}

/// One kind of cube, told in a title and a text beside its picture.
void add_cube_kind(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::rect& out_room,
                   int in_cube_index, int in_title, int in_desc) {
    const engine::rect box = kit::take_top(out_room, PICTURE_SIZE, theme::GAP);
    add_cube_picture(in_parent, in_atlas, {box.x, box.y}, in_cube_index);
    const engine::rect beside{box.x + TEXT_X, box.y, box.width - TEXT_X, box.height};
    add_entry_text(in_parent, {beside.x, beside.y, beside.width, NAME_HEIGHT}, lang_text(in_title),
                   SUBHEADING.sized(ENTRY_TEXT_SIZE));
    add_entry_text(in_parent, {beside.x, beside.y + NAME_HEIGHT, beside.width, beside.height - NAME_HEIGHT},
                   lang_text(in_desc), BODY.sized(ENTRY_TEXT_SIZE), DESC_LEADING);
}

/// One cube of a pet at the top of a room: its name, and the ranges of its stats or, for the legend, of its
/// abilities. The room keeps what is left below it.
void add_cube_entry(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::rect& out_room,
                    int in_cube_index, bool in_is_legend) {
    const auto& rules = packbound::logic::cube::cube_manager::getInstance();
    const engine::point top{out_room.x, out_room.y};
    add_cube_picture(in_parent, in_atlas, top, in_cube_index);
    const double x = top.x + TEXT_X;
    const double width = out_room.right() - x;
    add_entry_text(in_parent, {x, top.y, width, NAME_HEIGHT}, rules.str_name(in_cube_index, true), SUBHEADING);
    const auto* const row = cube_row(in_cube_index);
    double bottom = top.y + PICTURE_SIZE;
    if (in_is_legend) {
        const int help[] = {lang_enum::CUBE_A_51_DESC1, lang_enum::CUBE_A_51_DESC2};
        for (int at = 0; at < std::ssize(help); ++at)
            add_entry_text(in_parent, {x, top.y + NAME_HEIGHT + at * HELP_PITCH, width, HELP_PITCH},
                           lang_text(help[at]), BODY.sized(ENTRY_TEXT_SIZE).colored(theme::LIGHT_MUTED));
        double y = top.y + ABILITY_START_POS_Y;
        const auto& abilities = packbound::logic::ability::ability_manager::getInstance();
        for (int at = 0; row && at < std::min<int>(ABILITY_LINES, std::ssize(row->ability_vec())); ++at) {
            engine::text_field* const line = add_entry_text(
                in_parent, {x, y, width, 2 * ABILITY_SIZE * 1.3},
                abilities.str_ability_minmax_using_data(row->ability_vec()[at], true), BODY.sized(ABILITY_SIZE));
            y += std::max(line->text_bounds().height, ABILITY_SIZE);
        }
        bottom = std::max(bottom, y);
    } else {
        const double first = top.y + NAME_HEIGHT;
        for (int at = 0; row && at < std::min<int>(STAT_LINES, std::ssize(row->stat_vec())); ++at) {
            stat_obj* const line = in_parent->add_child(engine::make<stat_obj>());
            line->set_position(x, first + at * STAT_PITCH);
            line->set_info(row->stat_vec()[at].index(), rules.str_stat_min_max(row->stat_vec()[at]));
            line->set_color(BODY_COLOR);
        }
        const double fix_y = first + STAT_LINES * STAT_PITCH;
        add_entry_text(in_parent, {x, fix_y, width, NAME_HEIGHT}, lang_text(lang_enum::STAT_FIX),
                       BODY.sized(ENTRY_TEXT_SIZE).colored(theme::LIGHT_MUTED));
        bottom = std::max(bottom, fix_y + NAME_HEIGHT);
    }
    kit::take_top(out_room, bottom - top.y, ENTRY_GAP);
}

std::string monster_name(int in_monster) {
    const auto* const row = obj::monster_table::getInstance().get_data_using_index(in_monster);
    return row ? row->name() : std::string();
}

} // namespace

const logic::data::cube_dungeon_data* cube_dungeon_help::row() const {
    return table_ ? table_->get_data_using_index(arg_.index) : nullptr;
}

std::string cube_dungeon_help::title() const {
    if (!row()) return {};
    std::string names;
    for (const int monster : row()->monster_index_vec()) {
        const std::string name = monster_name(monster);
        if (name.empty()) continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? std::string() : lang_text(lang_enum::CUBE_DUNGEON, names);
}

void cube_dungeon_help::init_contents() {
    // Its close button closes in silence.
    close_clicks_ = false;
    table_ = engine::make<logic::data::local_data>();
    table_->load_data();
    const int special_row = cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(arg_.index);
    init_frame({.picture = lang_picture(fill_text("overview_img/dungeon/special/{0}.png", special_row)),
                .title = title(),
                .desc = lang_text(lang_enum::CUBE_DUNGEON_HELP),
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .close_face = "btn/btn_close3",
                .places = &HEADER},
               {lang_enum::CUBE_DUNGEON_TAB1, lang_enum::CUBE_DUNGEON_TAB2, lang_enum::CUBE_DUNGEON_TAB3});
}

void cube_dungeon_help::make_parts(const engine::rect& /*in_panel*/) {
    // The placed header hands over the whole panel; the pages keep to their own ground.
    add_part(engine::make<help::desc::part_desc>(atlas_.get(), row(), title()));
    add_part(engine::make<help::part_cube>(atlas_.get(), row()));
    add_part(engine::make<help::monster::part_monster>(atlas_.get(), row()));
}

namespace help {

part_cube_dungeon_help::part_cube_dungeon_help(engine::texture_atlas* in_atlas,
                                               const logic::data::cube_dungeon_data* in_row,
                                               std::vector<help_page::build> in_pages)
    : paged_part(in_atlas, DUNGEON_HELP_PAGES, std::move(in_pages)), cube_dungeon_data_(in_row) {}

desc::part_desc::part_desc(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row,
                           std::string in_heading)
    : part_cube_dungeon_help(
          in_atlas, in_row,
          {[heading = std::move(in_heading), atlas = in_atlas](help_page* in_page, engine::rect in_box) {
              add_line(in_page, in_box, HEADING_HEIGHT, heading, HEADING);
              add_line(in_page, in_box, 90, lang_text(lang_enum::CUBE_DUNGEON_DESC1), BODY)->set_leading(DESC_LEADING);
              add_cube_kind(in_page, atlas, in_box, SAMPLE_CUBE_51, lang_enum::CUBE_51, lang_enum::CUBE_51_DESC1);
              add_cube_kind(in_page, atlas, in_box, SAMPLE_CUBE_A_51, lang_enum::CUBE_A_51,
                            lang_enum::CUBE_A_51_DESC2_1);
          }}) {}

namespace {

std::vector<help_page::build> cube_pages_of(const engine::texture_atlas* in_atlas,
                                            const logic::data::cube_dungeon_data* in_row) {
    std::vector<help_page::build> pages;
    if (!in_row) return pages;
    for (const int monster : in_row->monster_index_vec()) {
        const int pet = obj::monster_enum::convert_monster_index_to_pet_index(monster);
        const auto cubes =
            pet >= 0 ? packbound::logic::cube::cube_manager::getInstance().get_cube_pet_data(pet) : nullptr;
        if (!cubes) continue;
        pages.push_back([cubes, in_atlas](help_page* in_page, engine::rect in_box) {
            add_cube_entry(in_page, in_atlas, in_box, cubes->index_cube_grade_normal_51, false);
            add_cube_entry(in_page, in_atlas, in_box, cubes->index_cube_grade_a_51, true);
        });
    }
    return pages;
}

std::vector<obj::unit_index_lv_data> monsters_of(const logic::data::cube_dungeon_data* in_row) {
    std::vector<obj::unit_index_lv_data> monsters;
    if (in_row)
        for (const int monster : in_row->monster_index_vec()) monsters.push_back({monster, in_row->monster_lv()});
    return monsters;
}

} // namespace

part_cube::part_cube(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row)
    : part_cube_dungeon_help(in_atlas, in_row, cube_pages_of(in_atlas, in_row)) {}

engine::ref<help_page> desc::part_desc::make_page(int in_at, engine::rect in_room, help_page::build in_build) {
    if (in_at == 0) return engine::make<page1>(in_room, std::move(in_build));
    return paged_part::make_page(in_at, in_room, std::move(in_build));
}

engine::ref<help_page> part_cube::make_page(int /*in_at*/, engine::rect in_room, help_page::build in_build) {
    return engine::make<page_cube>(in_room, std::move(in_build));
}

monster::part_monster::part_monster(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row)
    : part_cube_dungeon_help(in_atlas, in_row,
                             {packbound::ui::popups::monster_list_page_of<list>(monsters_of(in_row))}) {}

} // namespace help

} // namespace packbound::contents::cube_dungeon::ui
