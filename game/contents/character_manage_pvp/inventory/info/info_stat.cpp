/*
 * Writes one piece's stats, abilities and set bonuses, compared with what the current full set's
 * duel loadout holds. A fill first clears what the last piece left, then writes into a fixed stock
 * of lines made by the constructor, and last stacks the visible abilities and bonuses under the
 * stats. A piece with more entries than there are lines loses the surplus. The stats and abilities
 * share one spacing, which has to be given through interval_y before the fill.
 */
#include "game/contents/character_manage_pvp/inventory/info/info_stat.h"

#include "game/contents/character_manage/widgets.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/set_data/equipment_set_data.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage_pvp::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_kind;

constexpr double STEP_PER_CHARACTER = 14;
constexpr engine::point STAT_BOX{210, 27};
constexpr double DIFFERENCE_WIDTH = 158;
constexpr double FONT_SIZE = 19;
constexpr engine::point ABILITY_BOX{250, 47};
constexpr double ABILITY_SIZE = 18;
constexpr double SET_DESC_WIDTH = 200;
/// The bonuses are set a little smaller than the abilities, so that a set's last bonus ends above the duel slots.
constexpr double SET_SIZE = 16;

/// How many pieces of the set the current full set's duel loadout holds; none without a full set.
std::optional<int> worn_in_duel(const logic::equipment::set_data::equipment_set_data& in_set) {
    const obj::outfit::full_set_info* const hero = obj::outfit::current_info();
    if (!hero) return std::nullopt;
    // The entries follow the order of PIECE_TYPES, and find_set_count gets them in that order; the
    // fixed indexes below need at least four types there.
    std::array<int, equipment_kind::PIECE_TYPES.size()> designs{};
    for (std::size_t at = 0; at < designs.size(); ++at) {
        const auto* const worn = obj::outfit::get_piece(*hero, equipment_kind::PIECE_TYPES[at], true);
        // An empty slot is written as -1 in place of a base index.
        designs[at] = worn ? worn->base_index() : -1;
    }
    return in_set.find_set_count(designs[0], designs[1], designs[2], designs[3]);
}

} // namespace

// The stat is red from the start; the difference takes its sign's colour when it shows.
stat_obj::stat_obj() {
    txt_stat_ = kit::add_text(this, {0, 0, STAT_BOX.x, STAT_BOX.y}, "",
                              theme::BODY_LIGHT.sized(FONT_SIZE).colored(character_manage::DUEL_RED),
                              text_align_enum::LEFT, text_align_enum::TOP);
    txt_diff_ = kit::add_text(this, {0, 0, DIFFERENCE_WIDTH, STAT_BOX.y}, "", theme::BODY_LIGHT.sized(FONT_SIZE),
                              text_align_enum::LEFT, text_align_enum::TOP);
}

void stat_obj::set_info(int, std::string_view in_text) { txt_stat_->set_text(in_text); }

void stat_obj::set_diff_stat(int in_stat_index, double in_difference, int in_length) {
    // The difference's place is handed over as a callable: after a stat of 6 characters it is 14 *
    // 6 = 84.
    character_manage::inventory::info::show_diff_stat(*txt_diff_, in_stat_index, in_difference,
                                                      [&] { return STEP_PER_CHARACTER * in_length; });
}

// Only the texts are emptied; visibility is left to show and hide, so info_stat calls hide as well
// when it clears a line.
void stat_obj::reset() {
    txt_stat_->set_text("");
    txt_diff_->set_text("");
}

void stat_obj::on_dispose() {
    txt_stat_.dispose_and_reset();
    txt_diff_.dispose_and_reset();
    engine::sprite::on_dispose();
}

// The lines are made once and reused for every piece; a fill decides which of them show.
info_stat::info_stat() {
    for (auto& line : stat_lines_) line = add_child(engine::make<stat_obj>());
    for (auto& text : ability_texts_)
        text = kit::add_text(this, {0, 0, ABILITY_BOX.x, ABILITY_BOX.y}, "",
                             theme::BODY_LIGHT.sized(ABILITY_SIZE).colored(character_manage::DUEL_RED),
                             text_align_enum::LEFT, text_align_enum::TOP);
    for (auto& line : set_lines_) line = add_child(engine::make<set_obj>(SET_DESC_WIDTH, SET_SIZE));
}

// Stat lines stand in fixed rows and are placed as they are filled. Abilities and bonuses are
// placed at the end, because each one's height depends on those above it. The last parameter, the
// grade, is not used.
bool info_stat::set_info(const logic::equipment::info::equipment_info* in_piece, int in_slot_type,
                         int in_inventory_index, int) {
    if (!in_piece) return false;
    const obj::stat_manager& words = obj::stat_manager::getInstance();

    // The stats, each beside what the duel loadout holds in the slot.
    for (const auto& line : stat_lines_) {
        // Without this, a piece with fewer stats would still show the former piece's last lines.
        line->reset();
        line->hide();
    }
    const std::vector<obj::stat_data> stats =
        in_piece->stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
    const int full_set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    const auto* const compared = logic::equipment::equipment_manager::getInstance().get_equipped_info_pvp(
        in_slot_type, obj::unit_enum::UNIT_TYPE_HERO, full_set);
    // There are four lines, so a fifth stat is not shown. With a spacing of 24 they stand at 0,
    // 24, 48 and 72.
    for (std::size_t at = 0; at < std::min(stats.size(), stat_lines_.size()); ++at) {
        stat_obj& line = *stat_lines_[at];
        const int index = stats[at].index();
        const std::string text = words.str_stat(index, stats[at].value(), true);
        line.set_info(index, text);
        line.set_diff_stat(index, words.diff_stat(stats[at], compared, in_inventory_index),
                           static_cast<int>(character_manage::inventory::info::character_count(text)));
        line.show();
        line.set_y(static_cast<double>(at) * interval_y_);
    }

    // The abilities, then the companion's line in the next text when one is left.
    for (const auto& text : ability_texts_) {
        text->set_text("");
        text->set_visible(false);
    }
    const std::vector<std::string> abilities =
        character_manage::inventory::info::option_texts(*in_piece, in_piece->type());
    for (std::size_t at = 0; at < std::min(abilities.size(), ability_texts_.size()); ++at) {
        ability_texts_[at]->set_text(abilities[at]);
        ability_texts_[at]->set_visible(true);
    }
    // data() is followed without a test, so the piece must have its data row. Three abilities fill
    // all the texts and leave none for this line.
    if (const auto* const sub =
            obj::equipment_sub_table::getInstance().get_data_using_index(in_piece->data()->equipment_sub_index());
        sub && abilities.size() < ability_texts_.size()) {
        ability_texts_[abilities.size()]->set_text(sub->str());
        ability_texts_[abilities.size()]->set_visible(true);
    }

    // The set's bonuses, lit by the pieces of the set in the duel loadout.
    for (const auto& line : set_lines_) line->reset();
    const auto* const set = logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(
        in_piece->base_index());
    // When the piece belongs to no set, or there is no current full set, worn is empty and the set
    // lines stay as reset left them.
    if (const std::optional<int> worn = set ? worn_in_duel(*set) : std::nullopt) {
        auto free_line = set_lines_.begin();
        for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN;
             count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX && free_line != set_lines_.end(); ++count) {
            // A line is used up only by a count that has a bonus, so the lines fill without gaps.
            // With 3 pieces worn, a bonus for 2 is lit and one for 4 is not.
            if (const auto* const bonus = set->get_ability(count))
                (*free_line++)->set_info(static_cast<int>(count), bonus, *worn >= static_cast<int>(count));
        }
    }

    // From the piece's number of stats down; a text with a line break takes a second spacing.
    double y = static_cast<double>(in_piece->stat_size()) * interval_y_;
    // With two stats and a spacing of 24 the first text stands at 48 and the next at 72, or at 96
    // when the first has a line break. Hidden texts take no room.
    for (const auto& text : ability_texts_) {
        if (!text->visible()) continue;
        text->set_y(y);
        y += interval_y_;
        if (text->text().find('\n') != std::string::npos) y += interval_y_;
    }
    // Bonuses move on by their own text height instead of the spacing, so a taller description
    // pushes the next one further down.
    for (const auto& line : set_lines_) {
        if (!line->visible()) continue;
        line->set_y(y);
        y += line->text_height();
    }
    return true;
}

bool info_stat::reset() {
    for (const auto& line : stat_lines_) {
        line->reset();
        line->hide();
    }
    for (const auto& text : ability_texts_) {
        text->set_text("");
        text->set_visible(false);
    }
    return true;
}

// The lines are released before the base sprite disposes of itself.
void info_stat::on_dispose() {
    for (auto& line : stat_lines_) line.dispose_and_reset();
    for (auto& text : ability_texts_) text.dispose_and_reset();
    for (auto& line : set_lines_) line.dispose_and_reset();
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::character_manage_pvp::inventory::info
