/*
 * Writes a piece's stats with the ranges a reset can give, and below them its abilities and
 * sub-equipment. The line objects and option texts are built once, hidden, and then reused:
 * filling a piece hides them all, writes from the first one on and shows what it wrote. Visibility
 * is therefore the shared state, since the later steps read it to find the next free text and to
 * place the options under the last stat.
 */
#include "game/contents/blacksmith_stat_reset/overview/stat/stat.h"
#include "game/obj/unit/stat/stat_manager.h"

#include <algorithm>

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace overview {
namespace stat {
namespace {

/// A stat line's height, and how far apart the lines stand.
constexpr double HEIGHT = 27;
/// The options and the sub-equipment line under the stats.
constexpr int OPTION_COUNT = 7;
/// The three texts of a line share the panel's width.
constexpr double LINE_WIDTH = PIECE_WIDTH;

/// The range as the overview writes it: whole percents, or the bounds as they are.
std::string str_range(int in_stat_index, double in_min, double in_max) {
    // Percent stats are held as fractions and each bound is cut down to a whole percent: 0.051 and
    // 0.128 give (5~12%).
    if (obj::stat_manager::getInstance().is_percent_unit(in_stat_index)) {
        return fill_text("({0}~{1}%)", static_cast<long long>(std::floor(in_min * 100)),
                         static_cast<long long>(std::floor(in_max * 100)));
    }
    return fill_text("({0}~{1})", shortest(in_min), shortest(in_max));
}

} // namespace

void stat_obj::init() {
    // The three columns take 0.4, 0.25 and 0.35 of the width, which add up to 1; of 587 they start
    // at 0, 234.8 and 381.55. Widening one means narrowing another.
    constexpr theme::text_style style = theme::BODY_LIGHT.sized(20);
    txt_name_ =
        kit::add_text(this, {0, 0, LINE_WIDTH * 0.4, HEIGHT}, "", style.colored(STAT_COLOR), text_align_enum::LEFT);
    txt_value_ = kit::add_text(this, {LINE_WIDTH * 0.4, 0, LINE_WIDTH * 0.25, HEIGHT}, "", style.colored(STAT_COLOR),
                               text_align_enum::LEFT);
    txt_range_ = kit::add_text(this, {LINE_WIDTH * 0.65, 0, LINE_WIDTH * 0.35, HEIGHT}, "", style.colored(RANGE_COLOR),
                               text_align_enum::LEFT);
}

void stat_obj::on_dispose() {
    txt_name_.dispose_and_reset();
    txt_value_.dispose_and_reset();
    txt_range_.dispose_and_reset();
    origin_x_ = origin_y_ = 0;
    engine::sprite::on_dispose();
}

void stat_obj::set_pos(double in_x, double in_y) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    set_position(in_x, in_y);
}

bool stat_obj::set_info(int in_stat_index, std::string_view in_value, std::string_view in_prefix, double in_min,
                        double in_max) {
    // The three texts are built and disposed together, so testing the name answers for all of
    // them.
    if (!txt_name_) return false;
    txt_name_->set_text(std::string(in_prefix) + obj::stat_manager::getInstance().str_name(in_stat_index));
    txt_range_->set_text(str_range(in_stat_index, in_min, in_max));
    txt_value_->set_text(in_value);
    return true;
}

void stat_obj::reset() {
    if (!txt_name_) return;
    txt_name_->set_text("");
    txt_value_->set_text("");
    txt_range_->set_text("");
}

// This has no test for the texts, so call it only between init and disposal.
void stat_obj::color(theme::color in_color) {
    txt_name_->set_color(in_color);
    txt_value_->set_color(in_color);
}

void stat_lines::init() {
    for (int position = 0; position < LINE_COUNT; ++position) {
        stat_obj* const added = add_child(engine::make<stat_obj>());
        // The six lines stand at y = 0, 27, 54 and so on to 135.
        added->set_pos(0, position * HEIGHT);
        added->hide();
        line_vec_.emplace_back(added);
    }
}

void stat_lines::on_dispose() {
    for (engine::ref<stat_obj>& line : line_vec_) line.dispose_and_reset();
    line_vec_.clear();
    engine::sprite::on_dispose();
}

void stat_lines::reset() {
    // Hiding is enough, because a line is written again before it is next shown.
    for (stat_obj* const line : line_vec_) line->hide();
}

bool stat_lines::set_info(const equipment_info* in_piece) {
    // No piece leaves the lines as they were; clearing them takes a call to reset.
    if (!in_piece) return false;
    set_stat(*in_piece);
    return true;
}

void stat::init() {
    // The base builds its lines first; the options stay at y = 0 until refresh_ability_pos places
    // them.
    stat_lines::init();
    for (int position = 0; position < OPTION_COUNT; ++position) {
        option_vec_.emplace_back(kit::add_text(this, {0, 0, OPTION_WIDTH, 54}, "",
                                               theme::BODY.sized(20).colored(OPTION_COLOR), text_align_enum::LEFT,
                                               text_align_enum::TOP));
        option_vec_.back()->set_visible(false);
    }
}

void stat::on_dispose() {
    for (engine::ref<engine::text_field>& option : option_vec_) option.dispose_and_reset();
    option_vec_.clear();
    // The base comes last, as its own disposal ends with the sprite's.
    stat_lines::on_dispose();
}

void stat::reset() {
    stat_lines::reset();
    for (engine::text_field* const option : option_vec_) {
        option->set_x(0);
        option->set_text("");
        option->set_visible(false);
    }
}

bool stat::set_info(const equipment_info* in_piece) {
    if (!stat_lines::set_info(in_piece)) return false;
    // The order matters: set_ability clears the options and fills from the first,
    // set_equipment_sub takes the first one left hidden, and the placing needs to know which are
    // visible.
    set_ability(*in_piece);
    set_equipment_sub(*in_piece);
    refresh_ability_pos();
    return true;
}

void stat_lines::set_stat(const equipment_info& in_piece) {
    for (stat_obj* const line : line_vec_) line->hide();
    const auto* const row = in_piece.data();
    if (!row) return;
    const double ratio = in_piece.reinforcement_add_ratio();
    const double percent = in_piece.reinforcement_add_ratio_percent();
    // The next free line takes each stat that has a range.
    int shown_count = 0;
    for (const obj::stat_data& shown : lists::or_empty(in_piece.stat_vec())) {
        if (shown_count >= LINE_COUNT) break;
        const auto* const range = row->get_stat_data(shown.index());
        if (!range) continue;
        const bool is_percent = obj::stat_manager::getInstance().is_percent_unit(shown.index());
        // Reinforcement adds to a percent stat but scales any other: with both bonuses at 0.05,
        // 0.10 becomes 0.15 and 200 becomes 210. The value and both bounds go through the same
        // step, so the range stays comparable with the value.
        const auto adjust = [&](double in_value) {
            return is_percent ? in_value + percent : in_value + in_value * ratio;
        };
        // The count moves only for a stat with a range, so a skipped one leaves no gap.
        stat_obj* const line = line_vec_[shown_count++];
        line->set_info(shown.index(),
                       obj::stat_manager::getInstance().str_stat(shown.index(), adjust(shown.value()), false), "",
                       adjust(range->value_min()), adjust(range->value_max()));
        line->show();
    }
}

void stat::set_ability(const equipment_info& in_piece) {
    for (engine::text_field* const option : option_vec_) {
        option->set_x(0);
        option->set_text("");
        option->set_visible(false);
    }
    int next = 0;
    for (const auto& ability : lists::or_empty(in_piece.ability_vec())) {
        // Abilities past the seventh are not shown, and seven of them leave no text for the
        // sub-equipment.
        if (next >= OPTION_COUNT) break;
        engine::text_field* const option = option_vec_[next++];
        option->set_text(
            "* " + logic::ability::ability_manager::getInstance().str_ability_using_data(ability, in_piece.type()));
        option->set_visible(true);
    }
}

void stat::set_equipment_sub(const equipment_info& in_piece) {
    // The abilities fill the texts from the first, so the first hidden one follows them.
    const auto next = std::ranges::find_if(option_vec_, [](const auto& in_option) { return !in_option->visible(); });
    const auto* const row = in_piece.data();
    // An index of -1 means the piece has no sub-equipment; the search ends at end() when the
    // abilities took all the texts.
    if (!row || row->equipment_sub_index() == -1 || next == option_vec_.end()) return;
    const auto* const sub = obj::equipment_sub_table::getInstance().get_data_using_index(row->equipment_sub_index());
    if (!sub) return;
    engine::text_field* const option = *next;
    option->set_text("* " + sub->str());
    option->set_visible(true);
}

void stat::refresh_ability_pos() {
    // The lowest visible line sets the start: four lines end with one at y = 81, so the options
    // begin at 111. With no line shown they begin at 30.
    double base = 0;
    for (int position = 0; position < LINE_COUNT; ++position)
        if (line(position)->visible()) base = std::max(base, line(position)->y());
    double y = base + OPTION_GAP;
    for (engine::text_field* const option : option_vec_) {
        if (!option->visible()) continue;
        option->set_y(y);
        // An option at 111 puts the next at 138, or at 165 when its text holds a line break.
        y += TXT_ABILITY_OFFSET_Y;
        // Our long options break themselves, so a written break is what takes the room of a second line.
        if (option->text().find('\n') != std::string::npos) y += TXT_ABILITY_OFFSET_Y;
    }
}

} // namespace stat

} // namespace overview

} // namespace packbound::contents::blacksmith_stat_reset
