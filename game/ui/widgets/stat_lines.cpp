/*
 * Lays out stats, options and set bonuses from top to bottom. stat_sheet steers this through two
 * shared values: bottom_, the y at which the next block starts, and next_stat_x_, the free place
 * in the last row of stats. The public fillers turn a rolled item, a row of ranges or a companion
 * into calls of add_stat, add_line and add_rule, which move both values on, so the order of calls
 * is the order on screen. stat_obj and set_obj are the single lines and know how to fit or measure
 * their own text.
 */
#include "game/ui/widgets/stat_lines.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/ability/ability_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using logic::ability::ability_manager;
using logic::equipment::equipment_manager;
using obj::stat_manager;
using ui::popups::reward_detail_equipment::stat_obj;

constexpr theme::text_style LINE_STYLE{set_obj::FONT_SIZE, theme::LIGHT};
constexpr engine::rect NAME_BOX{0, 0, 115, stat_obj::HEIGHT};
// Overlaps the name's box by 5 and ends at 110 + 158 = 268, the full width of a stat_obj. The
// difference stands in the same box, aligned right.
constexpr engine::rect VALUE_BOX{110, 0, 158, stat_obj::HEIGHT};
constexpr double NAME_VALUE_GAP = 4;
constexpr double TWO_LINES_HEIGHT = 60;
// text_height reports this much less than was measured, and add_set_bonuses adds it back, so it
// cancels out in the spacing of the bonuses there.
constexpr double SET_TEXT_SLACK = 5;
constexpr theme::color SET_ACTIVE_COLOR = 0xCC00FF;
constexpr theme::color SET_IDLE_COLOR = 0x666666;
constexpr theme::color OPTION_COLOR = theme::LIGHT_GOLD;
constexpr double LINE_GAP = 5;
constexpr double RULE_ALPHA = 0.15;

engine::text_field* add_left_text(engine::container* in_parent, const engine::rect& in_box,
                                  text_align_enum in_valign = text_align_enum::CENTER,
                                  const theme::text_style& in_style = LINE_STYLE) {
    return kit::add_text(in_parent, in_box, "", in_style, text_align_enum::LEFT, in_valign);
}

// Asks the set how many of its designs the hero wears. An empty slot, or no current outfit at all,
// is passed as -1 in place of a design.
int count_worn_members(const logic::equipment::set_data::equipment_set_data& in_set) {
    const auto* const outfit = obj::outfit::current_info();
    const auto design = [outfit](unsigned in_slot) {
        const auto* const piece = outfit ? obj::outfit::get_piece(*outfit, in_slot, false) : nullptr;
        return piece ? piece->base_index() : -1;
    };
    return in_set.find_set_count(design(equipment_enum::TYPE_WEAPON), design(equipment_enum::TYPE_SHIELD),
                                 design(equipment_enum::TYPE_ACCESSORY), design(equipment_enum::TYPE_ARMOR));
}

// Equal ends give one number: 2 and 2 become "2", 2 and 4 become "2~4".
std::string str_count(int in_min, int in_max) {
    return in_min == in_max ? to_text(in_min) : fill_text("{0}~{1}", in_min, in_max);
}

} // namespace

namespace ui::popups::reward_detail_equipment {

stat_obj::stat_obj()
    : txt_name_(add_left_text(this, NAME_BOX)), txt_value_(add_left_text(this, VALUE_BOX)),
      txt_diff_(kit::add_text(this, VALUE_BOX, "", LINE_STYLE, text_align_enum::RIGHT)) {
    // A name stays on its one line.
    txt_name_->set_word_wrap(false);
}

void stat_obj::set_info(int in_stat_index, std::string_view in_value, const std::string& in_prefix) {
    // Back to full size before measuring: on a line that is filled again, a name shrunk by the
    // last call would otherwise stay small.
    txt_name_->set_font_size(LINE_STYLE.size);
    txt_name_->set_text(in_prefix + stat_manager::getInstance().str_name(in_stat_index));
    // The value starts inside the name's box: a long name is set smaller so that it ends a space before the value.
    const double room = VALUE_BOX.x - NAME_VALUE_GAP;
    const double used = txt_name_->text_bounds().right();
    // The room is 110 - 4 = 106. A name of fitted size 20 that ends at 132.5 is set at 20 * 106 /
    // 132.5 = 16.
    if (used > room) txt_name_->set_font_size(txt_name_->fitted_size() * room / used);
    txt_value_->set_text(in_value);
}

// set_info does not touch the difference, so a line that is filled again keeps the old one until
// this or reset_diff_stat is called.
void stat_obj::set_diff_stat(int in_stat_index, double in_difference) {
    txt_diff_->set_text(stat_manager::getInstance().str_diff_stat_using_value(in_stat_index, in_difference));
    txt_diff_->set_color(equipment_enum::get_diff_stat_color(in_difference));
}

void stat_obj::color(theme::color in_color) {
    txt_name_->set_color(in_color);
    txt_value_->set_color(in_color);
}

} // namespace ui::popups::reward_detail_equipment

set_obj::set_obj(double in_desc_width, double in_font_size)
    : txt_title_(add_left_text(this, {0, 0, TITLE_WIDTH - theme::GRID, TWO_LINES_HEIGHT / 2}, text_align_enum::TOP,
                               LINE_STYLE.sized(in_font_size))),
      txt_desc_(add_left_text(this, {TITLE_WIDTH, 0, in_desc_width, TWO_LINES_HEIGHT}, text_align_enum::TOP,
                              LINE_STYLE.sized(in_font_size))) {}

// Without a bonus it returns before changing anything, so old texts and visibility stay. With one
// it also undoes the hiding by reset.
bool set_obj::set_info(int in_count, const logic::ability::data::ability_stat_data* in_bonus, bool in_is_active) {
    if (!in_bonus) return false;
    txt_title_->set_text(lang_text(lang_enum::EQUIPMENT_SET2, in_count));
    txt_desc_->set_text(
        ability_manager::getInstance().str_ability_using_data(*in_bonus, logic::equipment::equipment_kind::NONE));
    for (engine::text_field* const text : {txt_title_, txt_desc_})
        text->set_color(in_is_active ? SET_ACTIVE_COLOR : SET_IDLE_COLOR);
    set_visible(true);
    return true;
}

void set_obj::reset() {
    txt_title_->set_text("");
    txt_desc_->set_text("");
    set_visible(false);
}

double set_obj::text_height() const { return txt_desc_->text_bounds().height - SET_TEXT_SLACK; }

// Takes the free place in the current row, or starts a new row when none is open or the line would
// pass the right edge. A second column needs a width of at least 2 * 268 + theme::GRID; the first
// stat of a row is placed whatever the width.
stat_obj* stat_sheet::add_stat(int in_stat_index, std::string_view in_value, theme::color in_color) {
    if (!next_stat_x_ || *next_stat_x_ + stat_obj::WIDTH > width_) {
        next_stat_x_ = 0;
        bottom_ += stat_obj::HEIGHT + LINE_GAP;
    }
    stat_obj* const line = add_child(engine::make<stat_obj>());
    // bottom_ already includes this row and its gap, so both come off again. On an empty sheet
    // bottom_ goes from 0 to 32 and the line stands at 32 - 27 - 5 = 0; its neighbours in the row
    // get the same y.
    line->set_position(*next_stat_x_, bottom_ - stat_obj::HEIGHT - LINE_GAP);
    line->set_info(in_stat_index, in_value);
    line->color(in_color);
    *next_stat_x_ += stat_obj::WIDTH + theme::GRID;
    return line;
}

void stat_sheet::add_line(std::string_view in_text, theme::color in_color) {
    if (in_text.empty()) return;
    engine::text_field* const text = add_left_text(this, {0, bottom_, width_, TWO_LINES_HEIGHT}, text_align_enum::TOP);
    text->set_text(in_text);
    text->set_color(in_color);
    // The text must be set before this, as its real height counts here and not the 60 of its box.
    bottom_ += text->text_bounds().height + LINE_GAP;
    // Closes the row of stats. Left open, it would let the next stat be placed beside the old
    // ones' x and 32 above the new bottom, over this text.
    next_stat_x_.reset();
}

void stat_sheet::add_rule() {
    if (bottom_ == 0) return;
    kit::init_rect(this, {0, bottom_ + 2, width_, 2}, theme::WHITE, RULE_ALPHA);
    bottom_ += theme::GRID + LINE_GAP;
    next_stat_x_.reset();
}

void stat_sheet::add_rolled(const logic::stat_obj::stat_obj_info& in_item, int in_grade, unsigned in_equipment_type,
                            const logic::stat_obj::stat_obj_info* in_worn) {
    const stat_manager& stats = stat_manager::getInstance();
    for (const obj::stat_data& stat :
         in_item.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>())) {
        stat_obj* const line = add_stat(stat.index(), stats.str_stat(stat.index(), stat.value(), false),
                                        equipment_enum::get_stat_color(in_grade));
        if (in_worn) line->set_diff_stat(stat.index(), stats.diff_stat(stat, in_worn, in_item.inventory_index()));
    }
    if (logic::stat_obj::option_count(in_item) > 0) add_rule();
    for (const auto& option : lists::or_empty(in_item.ability_vec()))
        add_line(ability_manager::getInstance().str_ability_using_data(option, in_equipment_type), OPTION_COLOR);
}

void stat_sheet::add_ranges(const logic::equipment::data::equipment_data& in_row, unsigned in_equipment_type) {
    const equipment_manager& equipment = equipment_manager::getInstance();
    const theme::color color = equipment_enum::get_stat_color(in_row.grade());
    if (in_row.stat()) add_stat(in_row.stat()->index(), equipment.str_stat_min_max(*in_row.stat()), color);
    if (in_row.add_stat_count_max() > 0 && !in_row.add_stat_vec().empty()) {
        add_rule();
        // The hint is needed only when a listed stat can be missing: 2 to 3 out of 5 is announced
        // as "2~3", while a minimum of 3 out of 3 means that each one comes, and the hint is left
        // out.
        if (in_row.add_stat_count_min() < std::ssize(in_row.add_stat_vec()))
            add_line(lang_text(lang_enum::STAT_RANDOM_DESC1,
                               str_count(in_row.add_stat_count_min(), in_row.add_stat_count_max())),
                     theme::LIGHT_MUTED);
        for (const auto& range : in_row.add_stat_vec())
            add_stat(range.index(), equipment.str_stat_min_max(range), color);
    }
    if (!in_row.ability_vec().empty()) add_rule();
    for (const auto& option : in_row.ability_vec())
        add_line(ability_manager::getInstance().str_ability_using_data(option, in_equipment_type), OPTION_COLOR);
}

// Unlike for a piece, the hint on the number of stats is written without comparing it with the
// length of the list.
void stat_sheet::add_ranges(const logic::cube::data::cube_data& in_row) {
    add_line(lang_text(lang_enum::STAT_RANDOM_DESC1, str_count(in_row.stat_count_min(), in_row.stat_count_max())),
             theme::LIGHT_MUTED);
    for (const auto& range : in_row.stat_vec())
        add_stat(range.index(), logic::cube::cube_manager::getInstance().str_stat_min_max(range));
    if (in_row.ability_count_max() < 1 || in_row.ability_vec().empty()) return;
    add_rule();
    add_line(lang_text(lang_enum::STAT_RANDOM_DESC2, str_count(in_row.ability_count_min(), in_row.ability_count_max())),
             theme::LIGHT_MUTED);
    for (const auto& range : in_row.ability_vec())
        add_line(ability_manager::getInstance().str_ability_minmax_using_data(range, false), OPTION_COLOR);
}

void stat_sheet::add_sub_equipment(int in_sub_index) {
    if (const auto* const row = obj::equipment_sub_table::getInstance().get_data_using_index(in_sub_index))
        add_line(row->str(), OPTION_COLOR);
}

void stat_sheet::add_set_bonuses(int in_base_index) {
    const auto* const set =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(in_base_index);
    if (!set) return;
    const int worn = count_worn_members(*set);
    // The bonuses' colours need a light ground.
    const double top = bottom_ + LINE_GAP;
    bottom_ = top + theme::GRID;
    for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN; count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX;
         ++count) {
        if (!set->get_ability(count)) continue;
        set_obj* const line = add_child(engine::make<set_obj>(width_ - set_obj::TITLE_WIDTH - 2 * theme::GAP));
        // Each bonus has its own threshold: with three pieces worn, those for two and three are
        // lit and one for four stays grey.
        line->set_info(count, set->get_ability(count), worn >= static_cast<int>(count));
        line->set_position(theme::GAP, bottom_);
        bottom_ += line->text_height() + SET_TEXT_SLACK + LINE_GAP;
    }
    bottom_ += theme::GRID;
    // The plate comes last because its height is known only once the bonuses are measured. As the
    // newest child it would cover them, so it moves to index 0, behind everything else on the
    // sheet.
    set_child_index(kit::add_face(this, set_plate_, {0, top, width_, bottom_ - top}), 0);
    next_stat_x_.reset();
}

} // namespace packbound
