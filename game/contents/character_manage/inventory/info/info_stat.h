#pragma once

#include <array>
#include <optional>

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::contents::character_manage {

/// What a piece is judged against.
struct comparison {
    /// The piece that the unit wears in the slot, or null.
    const equipment_info* worn = nullptr;
    /// The designs of the hero's weapon, shield, ring and armour, or -1; they decide which set bonuses are lit.
    std::array<int, 4> hero_designs{-1, -1, -1, -1};
};

/// An item's stats with their differences to what is worn, then its options, then the bonuses of its set.
/// Its lines are made once.
class info_stat : public engine::sprite {
public:
    /// The lines fill the given width.
    explicit info_stat(double in_width);

    // All three answer the height of the lines. A fixed colour, when given, writes the stats and options in place of
    // the grade's colours.
    double set_info(const equipment_info& in_piece, const comparison& in_against, double in_interval_y,
                    std::optional<theme::color> in_fixed_color = std::nullopt);
    /// A view that only looks: nothing to compare with and no set, but the lava pieces' berserk line.
    double set_info_read_only(const equipment_info& in_piece, double in_interval_y,
                              std::optional<theme::color> in_fixed_color = std::nullopt);
    /// A cube is compared with nothing.
    double set_info_using_cube(const cube_info& in_cube, double in_interval_y);
    /// The duel editor sets each difference a fixed step per character of its stat's text along, in place of
    /// right after the drawn text.
    void set_difference_by_length(bool in_by_length) { difference_by_length_ = in_by_length; }
    /// The duel editor's stat lines: at 19, in 210 and 158; its options at 18 in 250 x 47, one spacing apart.
    void set_duel_look();

private:
    struct stat_line {
        engine::ref<engine::text_field> text;
        engine::ref<engine::text_field> difference;
    };

    double fill_stats(const stat_obj_info& in_item, const stat_obj_info* in_worn, theme::color in_color,
                      double in_interval_y, bool in_compares = true);
    /// Without an interval each line follows the height of the one before.
    double fill_options(const std::vector<std::string>& in_options, double in_y,
                        theme::color in_color = theme::LIGHT_GOLD, double in_interval_y = 0);
    double fill_set(const equipment_info* in_piece, const comparison& in_against, double in_y);

    std::array<stat_line, 4> stats_;
    std::array<engine::ref<engine::text_field>, 3> options_;
    std::array<engine::ref<set_obj>, 3> set_lines_;
    bool difference_by_length_ = false;
    bool is_duel_look_ = false;
};

} // namespace packbound::contents::character_manage
