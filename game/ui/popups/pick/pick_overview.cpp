/*
 * Lists what a pick can yield, either pieces of equipment or cubes, in a scroll of two-column
 * cells with an optional note below. Each show turns its argument into a flat list of entries, a
 * kind flag and a data index, and passes it to show_entries. That sets the title and the note, has
 * the list rebuilt if its shape changed, and fills it. The cells look their data up by index when
 * they refresh, so entries stay small. An empty list closes the popup.
 */
#include "game/ui/popups/pick/pick_overview.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::ui::popups {
namespace {

using ee = logic::equipment::equipment_enum;
using cube_enum = logic::cube::cube_enum;
using logic::equipment::equipment_manager;

constexpr double PANEL_WIDTH = 680;
constexpr double MAX_PANEL_HEIGHT = 940;
constexpr double ROOM_AROUND = 96;
constexpr double NOTE_HEIGHT = 60;
constexpr double CELL_HEIGHT = 112;
constexpr double CELL_WIDTH = 292;
constexpr double PICTURE_SIZE = 96;
constexpr list_layout GRID{
    .item_width = CELL_WIDTH, .item_height = CELL_HEIGHT, .line_length = 2, .gap_h = 8, .gap_v = 8};
/// A cube rolls from six stats; each range stands on its own line under the picture.
constexpr int CUBE_STAT_LINES = 6;
// A cube cell is a piece cell with six stat lines added below; if a stat line were 20 high, that
// would be 112 + 6 * 20 = 232.
constexpr double CUBE_CELL_HEIGHT = CELL_HEIGHT + CUBE_STAT_LINES * reward_detail_equipment::stat_obj::HEIGHT;
constexpr list_layout CUBE_GRID{
    .item_width = CELL_WIDTH, .item_height = CUBE_CELL_HEIGHT, .line_length = 2, .gap_h = 8, .gap_v = 8};

/// A picture and a name in the colour of its grade; under them a piece's grade, or every stat range of a cube.
class overview_cell : public list_row<overview_entry> {
    // Builds the parts for both kinds of entry, with the two pictures in the same place, so that
    // refresh can turn a cell from a piece into a cube by visibility and height alone.
    void init() override {
        ground_ = kit::add_surface(this, kit::surface::inset, {0, 0, CELL_WIDTH, CELL_HEIGHT});
        slot_ = kit::add_slot(this, kit::hue::slate, {8, 8, PICTURE_SIZE, PICTURE_SIZE});
        piece_ = add_child(engine::make<equipment_pic>("overview"));
        cube_ = add_child(engine::make<cube_pic>("overview"));
        // The casts give both pictures one pointer type, which a braced list in a range-for needs
        // in order to be deduced.
        for (stat_obj_pic* pic : {static_cast<stat_obj_pic*>(piece_), static_cast<stat_obj_pic*>(cube_)})
            kit::fit(pic, {8, 8, PICTURE_SIZE, PICTURE_SIZE});
        // The text starts at 96 + 20 = 116 and is 292 - 96 - 28 = 168 wide, so it ends at 284 and
        // leaves the same margin of 8 that the picture has on the left.
        const engine::rect text{PICTURE_SIZE + 20, 8, CELL_WIDTH - PICTURE_SIZE - 28, CELL_HEIGHT - 16};
        txt_name_ = kit::add_text(this, kit::row(text, 0, 2, 0), "", theme::LABEL.sized(20), text_align_enum::LEFT);
        txt_line_ = kit::add_text(this, kit::row(text, 1, 2, 0), "",
                                  theme::BODY_LIGHT.sized(18).colored(theme::LIGHT_MUTED), text_align_enum::LEFT);
        for (int line = 0; line < CUBE_STAT_LINES; ++line) {
            reward_detail_equipment::stat_obj* const stat =
                add_child(engine::make<reward_detail_equipment::stat_obj>());
            stat->set_position((CELL_WIDTH - reward_detail_equipment::stat_obj::WIDTH) / 2,
                               CELL_HEIGHT - 8 + line * reward_detail_equipment::stat_obj::HEIGHT);
            stat_lines_.push_back(stat);
        }
    }

    void refresh() override {
        piece_->set_visible(!info().is_cube);
        cube_->set_visible(info().is_cube);
        txt_line_->set_visible(!info().is_cube);
        ground_->set_height(info().is_cube ? CUBE_CELL_HEIGHT : CELL_HEIGHT);
        // All stat lines are hidden before the cell is filled, so a piece shows none and a cube
        // shows just those that show_cube turns on again. Without this, lines from the cell's
        // former entry would remain.
        for (reward_detail_equipment::stat_obj* stat : stat_lines_) stat->hide();
        if (info().is_cube) {
            show_cube();
        } else {
            show_piece();
        }
    }

    void show_piece() {
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(info().index);
        // The name lives in the base data, reached through the row's base index. A missing row
        // leaves base null too, so the single check below covers both lookups.
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return;
        piece_->set_info(row->index(), false);
        kit::set_slot_hue(slot_, equipment_grade_hue(row->grade()));
        txt_name_->set_color(ee::get_grade_color(row->grade(), true));
        txt_name_->set_text(base->name());
        txt_line_->set_text(fill_text("<{0}>", ee::str_grade(row->grade(), true)));
    }

    void show_cube() {
        const auto* row = logic::cube::data::local_data::getInstance().get_data_using_index(info().index);
        if (!row) return;
        logic::cube::cube_manager& cubes = logic::cube::cube_manager::getInstance();
        cube_->set_info_using_data(row, false);
        kit::set_slot_hue(slot_, cube_grade_hue(row->grade()));
        txt_name_->set_color(theme::LIGHT_GOLD);
        txt_name_->set_text(cubes.str_name_using_data(row, true));
        const auto& ranges = row->stat_vec();
        for (std::size_t at = 0; at < ranges.size() && at < stat_lines_.size(); ++at) {
            stat_lines_[at]->set_info(ranges[at].index(), cubes.str_stat_min_max(ranges[at]));
            stat_lines_[at]->show();
        }
    }

    engine::ref<kit::part> ground_;
    engine::ref<kit::part> slot_;
    engine::ref<equipment_pic> piece_;
    engine::ref<cube_pic> cube_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_line_;
    std::vector<engine::ref<reward_detail_equipment::stat_obj>> stat_lines_;
};

void append_rows(std::vector<overview_entry>& out_entries,
                 const std::vector<const logic::equipment::data::equipment_data*>& in_rows) {
    for (const auto* row : in_rows) out_entries.push_back({false, row->index()});
}

} // namespace

// Collects the pieces that a pick of this type and grade type can give. The result is empty when
// either value is NONE or the grade type is unknown, and show_entries answers that by closing the
// popup.
std::vector<overview_entry> equipment_pick_entries(unsigned in_type, unsigned in_grade_type) {
    std::vector<overview_entry> entries;
    const equipment_manager& picks = equipment_manager::getInstance();
    if (in_type == logic::equipment::equipment_kind::NONE || in_grade_type == logic::equipment::equipment_kind::NONE)
        return entries;
    // The two top lists come ready made from the manager. They return early because they are not
    // split by grade, and in_type does not narrow them.
    if (in_grade_type == ee::GRADE_TYPE_TOP10) {
        append_rows(entries, picks.get_top10_vec());
        return entries;
    }
    if (in_grade_type == ee::GRADE_TYPE_TOP20) {
        append_rows(entries, picks.get_top20_vec());
        return entries;
    }
    // The order within each set is the order on screen, since the loops below append grade by
    // grade.
    std::vector<unsigned> grades;
    switch (in_grade_type) {
    case ee::GRADE_TYPE_NORMAL: grades = {ee::GRADE_A_61, ee::GRADE_A, ee::GRADE_B, ee::GRADE_C, ee::GRADE_D}; break;
    case ee::GRADE_TYPE_PREMIUM: grades = {ee::GRADE_A_61, ee::GRADE_A, ee::GRADE_B, ee::GRADE_C}; break;
    case ee::GRADE_TYPE_A: grades = {ee::GRADE_A_61, ee::GRADE_A}; break;
    case ee::GRADE_TYPE_B: grades = {ee::GRADE_A_61, ee::GRADE_A, ee::GRADE_B}; break;
    case ee::GRADE_TYPE_PREMIUM_61: grades = {ee::GRADE_A_61, ee::GRADE_B_61, ee::GRADE_C_61}; break;
    case ee::GRADE_TYPE_A_61: grades = {ee::GRADE_A_61}; break;
    case ee::GRADE_TYPE_B_61: grades = {ee::GRADE_A_61, ee::GRADE_B_61}; break;
    default: return entries;
    }
    const std::vector<unsigned> types =
        in_type == ee::TYPE_ALL ? std::vector<unsigned>{ee::TYPE_WEAPON, ee::TYPE_SHIELD, ee::TYPE_ACCESSORY}
                                : std::vector<unsigned>{in_type};
    // Grades run outside and types inside. For TYPE_ALL with GRADE_TYPE_A that makes 2 * 3 = 6
    // lookups: weapons, shields and accessories of GRADE_A_61, then the same three of GRADE_A. A
    // pair for which the manager has no rows adds nothing.
    for (const unsigned grade : grades)
        for (const unsigned type : types)
            if (const auto rows = picks.get_pick_enable_vec(type, grade)) append_rows(entries, *rows);
    return entries;
}

void pick_overview_base::init_contents() {
    room_ = init_panel(PANEL_WIDTH, std::min(MAX_PANEL_HEIGHT, enums::HEIGHT() - ROOM_AROUND), " ");
    // The note's band is cut from a copy, so room_ keeps the full area and lay_out_list can choose
    // later whether to give that band to the list.
    engine::rect note_room = room_;
    txt_note_ = kit::add_text(group_, kit::take_bottom(note_room, NOTE_HEIGHT, theme::GRID), "", theme::BODY);
    // An empty holder for the well and the list. Keeping them apart from the note lets
    // lay_out_list clear and rebuild them without touching the rest of the panel.
    body_ = kit::init_sprite(group_);
    complete_init();
}

void pick_overview_base::lay_out_list(bool in_has_note, bool in_has_cubes) {
    // The room and the cell height depend on these two flags alone, so a list of the same shape is
    // kept and just refilled. The test of list_ forces the first build, when the flags describe no
    // list yet.
    if (list_ && has_note_ == in_has_note && has_cubes_ == in_has_cubes) return;
    has_note_ = in_has_note;
    has_cubes_ = in_has_cubes;
    // The old well and list must go before new ones are added to the same holder, or they would
    // stay beneath them.
    body_->remove_children(true);
    // The list takes the note's band when there is no note to show.
    engine::rect room = room_;
    if (in_has_note) kit::take_bottom(room, NOTE_HEIGHT, theme::GRID);
    kit::add_surface(body_, kit::surface::well, room);
    list_ = add_list<overview_cell>(body_, room.grown(-theme::GRID), in_has_cubes ? CUBE_GRID : GRID);
}

void pick_overview_base::show_entries(std::string_view in_title, std::vector<overview_entry> in_entries,
                                      std::string_view in_note) {
    // Besides closing a popup that has nothing to show, this guards the call of front() further
    // down, which needs at least one entry.
    if (in_entries.empty()) {
        hide(false);
        return;
    }
    txt_ribbon_->set_text(in_title);
    txt_note_->set_text(in_note);
    txt_note_->set_visible(!in_note.empty());
    // The first entry decides the grid for the whole list, so a caller must not mix pieces and
    // cubes. This has to come before make_list, because it may create list_ and because the
    // entries are moved away there.
    lay_out_list(!in_note.empty(), in_entries.front().is_cube);
    list_->make_list(std::move(in_entries));
}

template <> bool pick_overview<equipment_pick_overview_arg>::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    constexpr int FIX_EVERY = ee::PICK_PREMIUM_FIX_GRADE_B_COUNT;
    // Without a premium pick the note is an empty string, which hides the note and lets the list
    // use its band.
    show_entries(ee::str_equipment(arg_.type), equipment_pick_entries(arg_.type, arg_.grade_type),
                 arg_.is_pick_premium ? lang_text(lang_enum::EQUIPMENT_PICK_FIX, FIX_EVERY) : std::string());
    return true;
}

template <> bool pick_overview<cube_pick_overview_arg>::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    std::vector<overview_entry> entries;
    // A negative grade lists nothing, which closes the popup. Otherwise the loop walks down from
    // GRADE_A_51 to the asked grade, both included: if these were 5 and 3, the cubes would come in
    // the order 5, 4, 3. A grade without data counts as an empty vector and is passed over.
    if (arg_.grade_type >= 0)
        for (int grade = cube_enum::GRADE_A_51; grade >= arg_.grade_type; --grade)
            for (const auto* row :
                 logic::cube::data::local_data::getInstance().get_data_vec_using_grade(grade).value_or(
                     std::vector<const logic::cube::data::cube_data*>{}))
                entries.push_back({true, row->index()});
    show_entries(lang_text(lang_enum::CUBE_PICK2), std::move(entries), "");
    return true;
}

} // namespace packbound::ui::popups
