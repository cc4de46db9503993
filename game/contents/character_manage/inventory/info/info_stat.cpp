/*
 * Fills an item panel's text lines and stacks them: stats with their differences on top, then
 * options, then set bonuses. init makes a fixed number of lines once, in the sizes that the
 * derived class gives through look, and later fills reuse them. The owner sets interval_y first,
 * then a set_info call fills stats, options and set lines, and place_lines comes last because it
 * goes by which lines are visible and how tall their text is drawn. Surplus stats and options are
 * dropped, and a fill clears what the previous item left.
 */
#include "game/contents/character_manage/inventory/info/info_stat.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;

// The box of a stat text, not the step between lines, which is interval_y_. At a spacing of 27
// neighbouring boxes overlap by 11.
constexpr double LINE_HEIGHT = 38;
constexpr double DIFFERENCE_WIDTH = 160;
/// The type size of a stat, which fits the closest spacing the owning panels set.
constexpr double STAT_SIZE = 21;
// Room for a wrapped option. place_lines moves on by the drawn height or the given interval, not
// by this box.
constexpr double OPTION_HEIGHT = 120;
constexpr double OPTION_LEADING = -4;
constexpr double SET_SIZE = 16;

} // namespace

// Counts the bytes that begin a character, skipping UTF-8 continuation bytes, whose top bits are
// 10. "é" is C3 A9: C3 gives C0 under the mask and counts, A9 gives 80 and does not, so the result
// is 1. The text is not checked for being valid UTF-8.
std::ptrdiff_t character_count(std::string_view in_text) {
    return std::ranges::count_if(in_text, [](char in_byte) { return (in_byte & 0xC0) != 0x80; });
}

// Gives one text per option in the item's order, and an empty list when the item has no options.
// The result is not cut to the number of fields; the fills do that.
std::vector<std::string> option_texts(const stat_obj_info& in_item, unsigned in_equipment_type) {
    std::vector<std::string> texts;
    for (const auto& option : lists::or_empty(in_item.ability_vec()))
        texts.push_back(
            logic::ability::ability_manager::getInstance().str_ability_using_data(option, in_equipment_type));
    return texts;
}

// Whether anything shows depends on the words being empty, not on the number itself. in_x is
// called only for a difference that shows, so the stat text it may measure must already be set.
void show_diff_stat(engine::text_field& io_text, int in_stat_index, double in_difference,
                    const std::function<double()>& in_x) {
    const std::string text = obj::stat_manager::getInstance().str_diff_stat_using_value(in_stat_index, in_difference);
    if (text.empty()) {
        io_text.set_visible(false);
        return;
    }
    io_text.set_color(equipment_enum::get_diff_stat_color(in_difference));
    io_text.set_text(text);
    io_text.set_x(in_x());
    io_text.set_visible(true);
}

// Both texts begin at the same place; show_diff_stat later moves the difference sideways.
stat_line::stat_line(double in_width, double in_difference_width, double in_height,
                     const theme::text_style& in_stat_style, const theme::text_style& in_difference_style) {
    txt_stat_ = kit::add_text(this, {0, 0, in_width, in_height}, "", in_stat_style, text_align_enum::LEFT,
                              text_align_enum::TOP);
    txt_diff_ = kit::add_text(this, {0, 0, in_difference_width, in_height}, "", in_difference_style,
                              text_align_enum::LEFT, text_align_enum::TOP);
}

void stat_line::set_info(int, std::string_view in_text) { txt_stat_->set_text(in_text); }

// The length goes through to diff_x for line classes that place by character count.
void stat_line::set_diff_stat(int in_stat_index, double in_difference, int in_length) {
    show_diff_stat(*txt_diff_, in_stat_index, in_difference, [&] { return diff_x(in_length); });
}

// Measures the text as drawn, not the field's width, so set_info has to run before set_diff_stat
// or the difference lands behind the previous item's text.
double stat_obj::diff_x(int) const { return txt_stat()->text_bounds().right(); }

void stat_panel::on_dispose() {
    for (engine::ref<stat_line>& line : stats_) line.dispose_and_reset();
    for (engine::ref<engine::text_field>& option : options_) option.dispose_and_reset();
    for (engine::ref<set_obj>& line : set_lines_) line.dispose_and_reset();
    // The base class goes last, after the lines held here are disposed and their references
    // cleared.
    engine::sprite::on_dispose();
}

// look and make_stat_line are virtual, so the lines are made here and not in the constructor,
// where a derived class's versions cannot be reached yet.
void stat_panel::init() {
    const line_look sizes = look();
    for (auto& line : stats_) line = add_child(make_stat_line(sizes));
    for (auto& option : options_) {
        option = kit::add_text(this, {0, 0, sizes.option.x, sizes.option.y}, "", sizes.option_style,
                               text_align_enum::LEFT, text_align_enum::TOP);
        option->set_leading(OPTION_LEADING);
    }
    // The bonuses are set a little smaller than the options: so a set's three bonuses each keep to one line and
    // end above the slots.
    for (auto& line : set_lines_) line = add_child(engine::make<set_obj>(sizes.set_desc_width, SET_SIZE));
}

// Only stat lines are hidden as whole sprites; their two texts are emptied as well, so a line
// shown again does not bring back an old difference.
bool stat_panel::reset() {
    for (const auto& line : stats_) {
        line->reset();
        line->hide();
    }
    for (const auto& option : options_) {
        option->set_text("");
        option->set_visible(false);
    }
    return true;
}

// Without a hero record has_hero stays false and the designs stay -1, which makes fill_set stop
// early. The worn piece is taken as given and may be null.
comparison stat_panel::compare(const equipment_info* in_worn, bool in_is_pvp) {
    comparison against{.worn = in_worn};
    // The set's bonuses are lit by what the hero wears, also for a pet's piece.
    if (const obj::outfit::full_set_info* const hero = obj::outfit::current_info()) {
        against.has_hero = true;
        // The position in PIECE_TYPES is also the position in hero_designs, and fill_set unpacks
        // that array as weapon, shield, accessory, armor. A change in the order of PIECE_TYPES
        // would count the wrong designs.
        for (std::size_t at = 0; at < equipment_kind::PIECE_TYPES.size(); ++at) {
            const equipment_info* const worn =
                obj::outfit::get_piece(*hero, equipment_kind::PIECE_TYPES[at], in_is_pvp);
            if (worn) against.hero_designs[at] = worn->base_index();
        }
    }
    return against;
}

// Stats, options and set lines are filled before anything is stacked. The start of the options
// comes from stat_size(), not from the height that fill_stats returns: 6 stats at a spacing of 27
// put the first option at 162, though the fourth and last drawn stat line stands at 81. The
// companion's line needs a free field, so a piece with 3 options shows none.
void stat_panel::fill_piece(const equipment_info& in_piece, const comparison& in_against, int in_inventory_index,
                            theme::color in_stat_color, theme::color in_option_color, double in_option_interval) {
    fill_stats(in_piece, in_against.worn, in_stat_color, true, in_inventory_index);
    const std::vector<std::string> options = option_texts(in_piece, in_piece.type());
    // Options that follow their drawn heights first stand one spacing apart.
    const bool is_at_spacing = in_option_interval <= 0;
    fill_options(options, in_option_color, is_at_spacing);
    // The companion's line takes the field after all the options, when one is left.
    if (const auto* const sub =
            obj::equipment_sub_table::getInstance().get_data_using_index(in_piece.data()->equipment_sub_index());
        sub && options.size() < options_.size())
        show_option(options.size(), sub->str(), in_option_color, is_at_spacing);
    // Has to come before place_lines, which skips the set lines that are still hidden.
    fill_set(&in_piece, in_against);
    // The lines under the stats begin at the piece's number of stats, also past the four shown.
    place_lines(static_cast<double>(in_piece.stat_size()) * interval_y_, in_option_interval);
}

// The set description gets what is left of the panel's width beside the set line's title.
stat_panel::line_look info_stat::look() const {
    return {.stat = {width_, LINE_HEIGHT},
            .difference = {DIFFERENCE_WIDTH, LINE_HEIGHT},
            .stat_style = theme::BODY_LIGHT.sized(STAT_SIZE),
            .option = {width_, OPTION_HEIGHT},
            .option_style = theme::BODY_LIGHT.colored(theme::LIGHT_GOLD).sized(theme::SIZE_CAPTION),
            .set_desc_width = width_ - set_obj::TITLE_WIDTH};
}

// Passing a single style picks the stat_line constructor that uses it for both texts; the
// difference then gets its sign's colour when it shows.
engine::ref<stat_line> info_stat::make_stat_line(const line_look& in_look) const {
    return engine::make<stat_obj>(in_look.stat.x, in_look.difference.x, in_look.stat.y, in_look.stat_style);
}

// For no piece it returns before touching a line, so the previous item stays on show unless the
// caller resets the panel. The false picks the normal loadout for the set bonuses, and the
// interval of 0 lets options follow their drawn heights. The stat colour comes from in_grade, not
// from the piece.
bool info_stat::set_info(const equipment_info* in_piece, int in_slot_type, int in_unit_type, int in_unit_index,
                         int in_inventory_index, int in_grade) {
    if (!in_piece) return false;
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    fill_piece(*in_piece, compare(pieces.get_equipped_info(in_slot_type, in_unit_type, in_unit_index), false),
               in_inventory_index, equipment_enum::get_stat_color(in_grade), theme::LIGHT_GOLD, 0);
    return true;
}

bool info_stat::set_info_using_cube(const cube_info* in_cube, int /*in_pet_index*/, int /*in_inventory_index*/) {
    if (!in_cube) return false;
    fill_stats(*in_cube, nullptr, theme::WHITE);
    // The parameter is unsigned, so -1 arrives as the largest unsigned value.
    fill_options(option_texts(*in_cube, -1));
    // With no piece this just hides the set lines, which would otherwise remain from a piece shown
    // before.
    fill_set(nullptr, {});
    // As for a piece, the options begin at the cube's number of stats, also past the four shown.
    place_lines(static_cast<double>(in_cube->stat_size()) * interval_y());
    return true;
}

// Shows at most four stats, and none when the item gives no list. The result is the height of the
// lines shown: 6 stats at a spacing of 27 return 4 * 27 = 108. Lines beyond the last stat are
// emptied but not hidden.
double stat_panel::fill_stats(const stat_obj_info& in_item, const stat_obj_info* in_worn, theme::color in_color,
                              bool in_compares, int in_inventory_index) {
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const std::vector<obj::stat_data> stats =
        in_item.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
    // All four lines are emptied first; the stats then fill them from the top.
    for (const auto& line : stats_) line->reset();
    double y = 0;
    for (std::size_t at = 0; at < std::min(stats.size(), stats_.size()); ++at) {
        stat_line& line = *stats_[at];
        const int index = stats[at].index();
        // The words go in first, because the difference below is placed by this text and its
        // length.
        line.set_info(index, words.str_stat(index, stats[at].value(), true));
        if (in_compares)
            line.set_diff_stat(index, words.diff_stat(stats[at], in_worn, in_inventory_index),
                               static_cast<int>(character_count(line.txt_stat()->text())));
        // Colours the stat's text alone, so the difference keeps the colour of its sign.
        line.color(in_color);
        line.show();
        line.set_y(y);
        y += interval_y_;
    }
    return y;
}

// Clearing all fields first keeps an item with one option from showing the second and third of the
// item before. Options past the third are dropped.
void stat_panel::fill_options(const std::vector<std::string>& in_options, theme::color in_color,
                              bool in_is_at_spacing) {
    for (const auto& option : options_) {
        option->set_text("");
        option->set_visible(false);
    }
    for (std::size_t at = 0; at < std::min(in_options.size(), options_.size()); ++at)
        show_option(at, in_options[at], in_color, in_is_at_spacing);
}

// in_at must lie below the number of option fields, since the access is unchecked; both callers
// test this.
void stat_panel::show_option(std::size_t in_at, const std::string& in_text, theme::color /*in_color*/,
                             bool in_is_at_spacing) {
    engine::text_field& option = *options_[in_at];
    option.set_text(in_text);
    option.set_visible(true);
    // Field 2 at a spacing of 27 goes to 54, counted from the panel's top. This holds until
    // place_lines gives each visible option its final place under the stats.
    if (in_is_at_spacing) option.set_y(static_cast<double>(in_at) * interval_y_);
}

// Hidden lines take no room. Without an interval, an option at 81 drawn 40 high puts the next at
// 121. With an interval of 30 the next stands at 111, or at 141 if the first holds a line break;
// further breaks add nothing, and neither does automatic wrapping.
void stat_panel::place_lines(double in_y, double in_option_interval) {
    for (const auto& option : options_) {
        if (!option->visible()) continue;
        option->set_y(in_y);
        if (in_option_interval <= 0) {
            in_y += option->text_bounds().height;
            continue;
        }
        in_y += in_option_interval;
        // A text that holds a line break takes a second spacing.
        if (option->text().find('\n') != std::string::npos) in_y += in_option_interval;
    }
    for (const auto& line : set_lines_) {
        if (!line->visible()) continue;
        line->set_y(in_y);
        // Set lines follow their own text height even when the options use a fixed interval.
        in_y += line->text_height();
    }
}

void stat_panel::fill_set(const equipment_info* in_piece, const comparison& in_against) {
    // Hiding comes before the early return, so a piece without a set, or a missing hero record,
    // clears the bonuses of the piece before.
    for (set_obj* const line : set_lines_) line->set_visible(false);
    const auto& sets = logic::equipment::set_data::local_data::getInstance();
    const auto* const set = in_piece ? sets.get_data_using_equipment_base_index(in_piece->base_index()) : nullptr;
    if (!set || !in_against.has_hero) return;
    const auto [weapon, shield, accessory, armor] = in_against.hero_designs;
    const int worn_count = set->find_set_count(weapon, shield, accessory, armor);
    // Each bonus the set has takes the next free line, so a set without a 3-piece bonus fills two lines.
    auto free_line = set_lines_.begin();
    // Stops at the largest set size or when the three lines are used up, whichever comes first.
    for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN;
         count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX && free_line != set_lines_.end(); ++count) {
        // The line is passed on only when set_info answers true; otherwise the next count tries
        // the same line. With 2 pieces worn, the bonus for 2 is lit, while the one for 3 still
        // gets its line but unlit.
        if ((*free_line)->set_info(count, set->get_ability(count), worn_count >= static_cast<int>(count))) ++free_line;
    }
}

} // namespace packbound::contents::character_manage::inventory::info
