#pragma once

#include <array>
#include <functional>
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

/// Characters, not bytes, of a UTF-8 text.
std::ptrdiff_t character_count(std::string_view in_text);
/// The words of each option of an item, for an item of that type.
std::vector<std::string> option_texts(const stat_obj_info& in_item, unsigned in_equipment_type);
/// A stat's difference: an empty one only hides the text; one that shows takes its sign's colour, its words and that
/// x, and shows.
void show_diff_stat(engine::text_field& io_text, int in_stat_index, double in_difference,
                    const std::function<double()>& in_x);

/// One stat line's two texts: the stat, and the difference to what is worn where its class puts it.
class stat_line : public engine::sprite {
public:
    /// Both texts are made in the style given.
    stat_line(double in_width, double in_difference_width, double in_height,
              const theme::text_style& in_style = theme::BODY_LIGHT)
        : stat_line(in_width, in_difference_width, in_height, in_style, in_style) {}
    /// The stat's text in its own style, the difference in the other.
    stat_line(double in_width, double in_difference_width, double in_height, const theme::text_style& in_stat_style,
              const theme::text_style& in_difference_style);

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
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The panel that holds the line reads its text.
    friend class stat_panel;

    virtual double diff_x(int in_length) const = 0;
    engine::text_field* txt_stat() const { return txt_stat_; }
    engine::text_field* txt_diff() const { return txt_diff_; }

private:
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_diff_;
};

/// One stat line: the stat, and right behind its drawn width the difference to what is worn.
class stat_obj : public stat_line {
public:
    using stat_line::stat_line;

protected:
    /// Right behind the drawn stat text; the length is not used here.
    double diff_x(int /*in_length*/) const override;
};

/// The lines that an item's panels share: its stats with their differences to what is worn, then its options, then
/// the bonuses of its set. The lines are made once, at the sizes of the panel's class.
class stat_panel : public engine::sprite {
public:
    /// Empties and hides the stat lines and the options; the set lines stay until the next fill. True.
    bool reset();
    /// The stats' spacing, which the owning panel sets before each fill.
    void interval_y(double in_interval_y) { interval_y_ = in_interval_y; }

protected:
    double interval_y() const { return interval_y_; }
    void on_dispose() override;
    /// The sizes of a panel's lines.
    struct line_look {
        engine::point stat;
        engine::point difference;
        theme::text_style stat_style;
        engine::point option;
        theme::text_style option_style;
        double set_desc_width;
    };

    void init() override;
    virtual line_look look() const = 0;
    virtual engine::ref<stat_line> make_stat_line(const line_look& in_look) const = 0;

    /// The worn piece of the slot, and the set bonuses lit by what the hero wears, also for a pet's piece; in the
    /// duel loadout or the normal one.
    static comparison compare(const equipment_info* in_worn, bool in_is_pvp);
    /// A piece's stats, options, companion line and set lines, then their places. Without an interval each option
    /// follows the drawn height of the one before.
    void fill_piece(const equipment_info& in_piece, const comparison& in_against, int in_inventory_index,
                    theme::color in_stat_color, theme::color in_option_color, double in_option_interval);
    /// The inventory index tells whether the item is the worn one itself.
    double fill_stats(const stat_obj_info& in_item, const stat_obj_info* in_worn, theme::color in_color,
                      bool in_compares = true, int in_inventory_index = -1);
    /// Empties and hides the fields, then shows the first options, one spacing apart when asked.
    void fill_options(const std::vector<std::string>& in_options, theme::color in_color = theme::LIGHT_GOLD,
                      bool in_is_at_spacing = true);
    void show_option(std::size_t in_at, const std::string& in_text, theme::color in_color, bool in_is_at_spacing);
    /// Lights the bonuses of the piece's set by what the hero wears; they are placed afterwards.
    void fill_set(const equipment_info* in_piece, const comparison& in_against);
    /// From there down: each shown option at its drawn height, then each shown set line.
    void place_lines(double in_y, double in_option_interval = 0);

private:
    std::array<engine::ref<stat_line>, 4> stats_;
    std::array<engine::ref<engine::text_field>, 3> options_;
    std::array<engine::ref<set_obj>, 3> set_lines_;
    double interval_y_ = 0;
};

/// An item's stats with their differences to what is worn, then its options, then the bonuses of its set.
class info_stat : public stat_panel {
public:
    /// The lines fill the given width.
    explicit info_stat(double in_width) : width_(in_width) {}

    // The fills answer false for no item.
    /// A piece beside what the unit wears in the slot of that type. The inventory index is the piece's number in the
    /// bag, -1 for one from the warehouse, which is therefore always compared; the grade colours its stats.
    bool set_info(const equipment_info* in_piece, int in_slot_type, int in_unit_type, int in_unit_index,
                  int in_inventory_index, int in_grade);
    /// A cube is compared with nothing, not even with the cube that the pet wears.
    bool set_info_using_cube(const cube_info* in_cube, int in_pet_index, int in_inventory_index);

protected:
    line_look look() const override;
    engine::ref<stat_line> make_stat_line(const line_look& in_look) const override;

private:
    double width_;
};

} // namespace packbound::contents::character_manage::inventory::info
