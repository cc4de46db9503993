#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"

#include "game/logic/ability/ability_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube_dungeon/cube_dungeon_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/ui/kit.h"
#include "game/ui/popup/args/monster_detail_arg.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/stat_lines.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using namespace packbound::ui::popups;
using namespace packbound::ui::popups::help_style;
namespace cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;

constexpr double PICTURE_SIZE = 103;
constexpr double HEADING_HEIGHT = 40;
constexpr double ROW_GAP = 17;
constexpr double MONSTER_ROW_HEIGHT = 123;
// The first pet's two level-51 cubes stand for the two kinds that every dungeon pays.
constexpr int SAMPLE_CUBE_51 = 1;
constexpr int SAMPLE_CUBE_A_51 = 2;

const packbound::logic::cube::data::cube_data* cube_row(int in_index) {
    return packbound::logic::cube::data::local_data::getInstance().get_data_using_index(in_index);
}

/// A cube's picture at the left of a box; answers the room beside it.
engine::rect add_cube_picture(engine::container* in_parent, engine::rect in_box, int in_cube_index) {
    const engine::rect slot{in_box.x, in_box.y, PICTURE_SIZE, PICTURE_SIZE};
    kit::add_slot(in_parent, kit::hue::violet, slot);
    cube_pic* const picture = in_parent->add_child(engine::make<cube_pic>());
    picture->set_position(slot.x, slot.y);
    picture->set_info(in_cube_index);
    kit::take_left(in_box, PICTURE_SIZE, theme::GAP);
    return in_box;
}

/// One kind of cube, told in a title and a text beside its picture.
void add_cube_kind(engine::container* in_parent, engine::rect& out_room, int in_cube_index, int in_title, int in_desc) {
    engine::rect box = add_cube_picture(in_parent, kit::take_top(out_room, PICTURE_SIZE + theme::GAP), in_cube_index);
    add_line(in_parent, box, 30, lang_text(in_title), SUBHEADING);
    kit::add_text(in_parent, box, lang_text(in_desc), BODY, text_align::left, text_align::top);
}

/// One cube of a pet: its name, and the ranges of its stats or, for the legend, of its abilities.
void add_cube_entry(engine::container* in_parent, engine::rect& out_room, int in_cube_index, double in_height,
                    bool in_is_legend) {
    const auto& rules = packbound::logic::cube::cube_manager::getInstance();
    engine::rect box = add_cube_picture(in_parent, kit::take_top(out_room, in_height), in_cube_index);
    add_line(in_parent, box, 34, rules.str_name(in_cube_index, true), SUBHEADING);
    stat_sheet* const sheet = in_parent->add_child(engine::make<stat_sheet>(box.width));
    sheet->set_position(box.x, box.y);
    const auto* const row = cube_row(in_cube_index);
    if (in_is_legend) {
        sheet->add_line(lang_text(lang_enum::CUBE_A_51_DESC1), theme::LIGHT_MUTED);
        sheet->add_line(lang_text(lang_enum::CUBE_A_51_DESC2), theme::LIGHT_MUTED);
        if (row)
            for (const auto& range : row->ability_vec)
                sheet->add_line(packbound::logic::ability::ability_manager::getInstance().str_ability_minmax_using_data(
                                    range, true),
                                BODY_COLOR);
    } else {
        if (row)
            for (const auto& range : row->stat_vec) sheet->add_stat(range.index, rules.str_stat_min_max(range));
        sheet->add_line(lang_text(lang_enum::STAT_FIX), theme::LIGHT_MUTED);
    }
}

std::string monster_name(int in_monster) {
    const auto* const row = obj::monster_table::getInstance().get_data_using_index(in_monster);
    return row ? row->name() : std::string();
}

std::string monster_picture(int in_monster) {
    const auto* const row = obj::monster_table::getInstance().get_data_using_index(in_monster);
    return row ? row->file_path : std::string();
}

} // namespace

const logic::data::cube_dungeon_data* cube_dungeon_help::row() const {
    return table_ ? table_->get_data_using_index(arg_.index) : nullptr;
}

std::string cube_dungeon_help::title() const {
    if (!row()) return {};
    std::string names;
    for (const int monster : row()->monster_index_vec) {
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
    // The square badge of the dungeon's cube: its banner, with the name written across, would not fit the slot.
    init_frame({.picture = fill_text("overview_img/dungeon/entrance/{0}.png", special_row),
                .title = title(),
                .desc = lang_text(lang_enum::CUBE_DUNGEON_HELP),
                .tab_face = "tab_btn",
                .tab_label_size = 18},
               {lang_enum::CUBE_DUNGEON_TAB1, lang_enum::CUBE_DUNGEON_TAB2, lang_enum::CUBE_DUNGEON_TAB3});
}

void cube_dungeon_help::make_parts(const engine::rect& in_room) {
    const std::string heading = title();
    add_part(engine::make<paged_part>(
        atlas_, in_room, std::vector<help_page::build>{[heading](help_page* in_page, engine::rect in_box) {
            add_line(in_page, in_box, HEADING_HEIGHT, heading, HEADING);
            add_line(in_page, in_box, 90, lang_text(lang_enum::CUBE_DUNGEON_DESC1), BODY);
            add_cube_kind(in_page, in_box, SAMPLE_CUBE_51, lang_enum::CUBE_51, lang_enum::CUBE_51_DESC1);
            add_cube_kind(in_page, in_box, SAMPLE_CUBE_A_51, lang_enum::CUBE_A_51, lang_enum::CUBE_A_51_DESC2_1);
        }}));

    std::vector<help_page::build> cube_pages;
    std::vector<obj::unit_index_lv_data> monsters;
    if (const auto* const dungeon = row()) {
        for (const int monster : dungeon->monster_index_vec) {
            monsters.push_back({monster, dungeon->monster_lv});
            const int pet = obj::monster_enum::convert_monster_index_to_pet_index(monster);
            const auto cubes =
                pet >= 0 ? packbound::logic::cube::cube_manager::getInstance().get_cube_pet_data(pet) : std::nullopt;
            if (!cubes) continue;
            cube_pages.push_back([cubes](help_page* in_page, engine::rect in_box) {
                const double half = (in_box.height - theme::GAP) / 2;
                add_cube_entry(in_page, in_box, cubes->index_cube_grade_normal_51, half, false);
                add_cube_entry(in_page, in_box, cubes->index_cube_grade_a_51, half, true);
            });
        }
    }
    add_part(engine::make<paged_part>(atlas_, in_room, std::move(cube_pages)));

    add_part(engine::make<paged_part>(
        atlas_, in_room, std::vector<help_page::build>{[monsters](help_page* in_page, engine::rect in_box) {
            for (const obj::unit_index_lv_data& monster : monsters) {
                engine::rect line = kit::take_top(in_box, MONSTER_ROW_HEIGHT, ROW_GAP);
                const engine::rect slot = kit::take_left(line, MONSTER_ROW_HEIGHT, theme::GAP);
                kit::add_slot(in_page, kit::hue::slate, slot);
                engine::display_object* const picture =
                    kit::add_pic(in_page, slot.grown(-theme::GRID), monster_picture(monster.index));
                ui_util::on_tap(picture, {in_page, [monsters] {
                                              play_click();
                                              popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_DETAIL,
                                                                                monster_detail_arg{monsters});
                                          }});
                kit::add_text(in_page, line, fill_text("<{0}>", monster_name(monster.index)), SUBHEADING,
                              text_align::left);
            }
        }}));
}

} // namespace packbound::contents::cube_dungeon::ui
