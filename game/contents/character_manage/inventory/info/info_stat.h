#pragma once

#include <array>
#include <optional>

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::contents::character_manage::inventory::info {

/// What a piece is judged against.
struct comparison {
    /// The piece that the unit wears in the slot, or null.
    const equipment_info* worn = nullptr;
    /// Without the hero's record no set bonus is shown.
    bool has_hero = false;
    /// The designs of the hero's weapon, shield, ring and armour, or -1; they decide which set bonuses are lit.
    std::array<int, 4> hero_designs{-1, -1, -1, -1};
};

/// One stat line: the stat, and right behind its drawn width the difference to what is worn.
class stat_obj : public engine::sprite {
public:
    stat_obj(double in_width, double in_difference_width, double in_height);

    void set_info(int in_stat_index, std::string_view in_text);
    /// An empty difference hides it; else it takes its sign's colour and stands where `diff_x` puts it, given the
    /// number of characters of the stat's text.
    void set_diff_stat(int in_stat_index, double in_difference, int in_length);
    void reset_diff_stat() { txt_diff_->set_visible(false); }
    void reset() {
        txt_stat_->set_text("");
        txt_diff_->set_text("");
    }
    void color(theme::color in_color) { txt_stat_->set_color(in_color); }
    void set_font_size(double in_size);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    engine::text_field* txt_stat() const { return txt_stat_; }
    engine::text_field* txt_diff() const { return txt_diff_; }

protected:
    /// Right behind the drawn stat text; the length is not used here.
    virtual double diff_x(int /*in_length*/) const;

private:
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_diff_;
};

/// An item's stats with their differences to what is worn, then its options, then the bonuses of its set.
/// Its lines are made once.
class info_stat : public engine::sprite {
public:
    /// The lines fill the given width.
    explicit info_stat(double in_width);

    /// The stats' spacing, which the owning panel sets before each fill.
    void interval_y(double in_interval_y) { interval_y_ = in_interval_y; }
    double interval_y() const { return interval_y_; }
    // The fills answer false for no item. A fixed colour, when given, writes the stats and options in place of the
    // grade's colours.
    /// A piece beside what the unit wears in the slot of that type. The inventory index is the piece's number in the
    /// bag, -1 for one from the warehouse, which is therefore always compared; the grade colours its stats.
    bool set_info(const equipment_info* in_piece, int in_slot_type, int in_unit_type, int in_unit_index,
                  int in_inventory_index, int in_grade, std::optional<theme::color> in_fixed_color = std::nullopt);
    /// A duel panel compares with the duel loadout; the panel says so once.
    void set_pvp_mode(bool in_is_pvp) { is_pvp_mode_ = in_is_pvp; }
    /// A cube is compared with nothing, not even with the cube that the pet wears.
    bool set_info_using_cube(const cube_info* in_cube, int in_pet_index, int in_inventory_index);
    /// Empties and hides the stat lines and the options; the set lines stay until the next fill.
    void reset();
    /// The duel editor's stat lines: at 19, in 210 and 158; its options at 18 in 250 x 47, one spacing apart.
    void set_duel_look();

protected:
    void init() override;
    /// One stat line of the given widths; a panel with lines of its own class makes those.
    virtual engine::ref<stat_obj> make_stat_line(double in_width, double in_difference_width, double in_height) const;

private:
    /// The inventory index tells whether the item is the worn one itself.
    double fill_stats(const stat_obj_info& in_item, const stat_obj_info* in_worn, theme::color in_color,
                      bool in_compares = true, int in_inventory_index = -1);
    /// Without an interval each line follows the height of the one before.
    double fill_options(const std::vector<std::string>& in_options, double in_y,
                        theme::color in_color = theme::LIGHT_GOLD, double in_interval_y = 0);
    void fill_set(const equipment_info* in_piece, const comparison& in_against, double in_y);

    double width_;
    std::array<engine::ref<stat_obj>, 4> stats_;
    std::array<engine::ref<engine::text_field>, 3> options_;
    std::array<engine::ref<set_obj>, 3> set_lines_;
    bool is_pvp_mode_ = false;
    bool is_duel_look_ = false;
    double interval_y_ = 0;
};

} // namespace packbound::contents::character_manage::inventory::info
