#pragma once

#include "engine/vexel/gauge.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/obj/unit/stat/unit_stat.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/kit.h"

namespace packbound {
class user_pic;
}
namespace packbound::logic::dress::full_set::data {
class full_set_data;
}
namespace packbound::obj {
class pet_data;
}

/// What the level-up screens share: the units they list, and the rows that show them.
namespace packbound::ui::popups::level_up {

/// The level-up atlas's pictures, which these screens share with its popup.
namespace art {
/// A unit's card: "list_item_on" for the team, "list_item" for the rest.
kit::face card(const engine::texture_atlas* in_atlas, bool in_is_lit);
/// "btn_buy", the face of the price and use buttons.
kit::face buy_button(const engine::texture_atlas* in_atlas);
} // namespace art

/// The first tab's list.
namespace list {
/// The experience gauge: the picture "level_up/gauge_bg" and over it "level_up/gauge", of which the share set is
/// shown from the left; empty at first.
class exp_gauge : public engine::sprite {
public:
    explicit exp_gauge(const engine::texture_atlas* in_atlas);
    /// The ratio kept within 0 to 1; false without the gauge's picture.
    bool set_info(double in_ratio);

private:
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::gauge> gauge_;
};
} // namespace list

/// Where the tabs' and the rebirth popups' contents stand on the level-up panel "bg".
namespace place {
/// The contents' left edge, and the width of a tab's description and list area.
inline constexpr double LEFT = 28;
inline constexpr double WIDTH = 607;
inline constexpr double DESC_HEIGHT = 52;
inline constexpr double DESC_SIZE = 20;
inline constexpr double LIST_HEIGHT = 610;
inline constexpr double ROW_WIDTH = 599;
inline constexpr double ROW_HEIGHT = 142;
/// A tab's description at the tab's top, white on the panel's night field.
engine::text_field* add_desc(engine::container* in_parent, std::string_view in_text);
/// The list area under it, `in_width` wide, from the tab's left edge.
engine::rect list_area(double in_width = WIDTH);
} // namespace place

/// A row's unit: the full-set row of the hero's set in use, or a pet's table row; exactly one is set.
struct unit_ref {
    const logic::dress::full_set::data::full_set_data* full_set_data_ = nullptr;
    const obj::pet_data* pet_data_ = nullptr;

    /// The hero of the full set in use; neither row without it.
    static unit_ref hero();
    /// Neither row for a pet the table lacks.
    static unit_ref pet(int in_pet_index);
    bool is_hero() const { return full_set_data_ != nullptr; }
    /// -1 for the hero's row.
    int pet_index() const;
    bool operator==(const unit_ref&) const = default;
};

/// What a unit's row of these screens holds of its unit: the hero's full-set row or a pet's table row, exactly one of
/// them.
class unit_record {
public:
    /// Whether the row holds the hero's set.
    bool is_hero() const { return full_set_data_ != nullptr; }
    /// -1 for the hero's row.
    int pet_index() const { return unit().pet_index(); }

protected:
    /// Keeps the unit's row and clears the other; false, holding neither, for a unit of no row.
    bool keep_unit(const unit_ref& in_unit) {
        full_set_data_ = in_unit.full_set_data_;
        pet_data_ = full_set_data_ ? nullptr : in_unit.pet_data_;
        return full_set_data_ || pet_data_;
    }
    /// Holds no unit any more, as when the row is freed.
    void forget_unit() { full_set_data_ = nullptr, pet_data_ = nullptr; }
    /// The unit held, as the shared helpers take it.
    unit_ref unit() const { return {.full_set_data_ = full_set_data_, .pet_data_ = pet_data_}; }

    const logic::dress::full_set::data::full_set_data* full_set_data_ = nullptr;
    const obj::pet_data* pet_data_ = nullptr;
};

/// Whether the row holds the unit that a rebirth event names: the hero for unit type 0, that pet for type 1.
bool holds_unit(const unit_record& in_row, int in_unit_type, int in_unit_index);

/// The hero, the team in slot order, then the other owned pets in table order; with `in_with_not_owned` the pets not
/// owned follow, in table order too.
std::vector<unit_ref> listed_units(bool in_with_not_owned);

/// The set's name for the hero, the pet's for a pet.
std::string unit_name(unit_ref in_unit);
/// The particle that follows the name as the object of a sentence.
std::string unit_name_sub(unit_ref in_unit);
std::string unit_picture(unit_ref in_unit);
bool is_owned(unit_ref in_unit);
/// Of the hero's current full set or of the owned pet; 0 when there is none.
int rebirth_point(unit_ref in_unit);
/// The stats of the unit's level, with or without its rebirth bonuses; none without its records.
std::optional<obj::unit_stat> base_stat(unit_ref in_unit, bool in_include_rebirth = true);
/// The unit type and index that the rebirth rules take; none without a current full set.
std::optional<std::pair<int, int>> rebirth_target(unit_ref in_unit);

/// One stat in a line: its name, its value and what it gains, as "(+12)".
class level_up_stat : public engine::sprite {
public:
    level_up_stat();

    /// Without a next value (-1) the current one shows alone; the gain hides when there is none.
    void set_info(std::string_view in_name, double in_current, double in_next);
    void set_text_color(theme::color in_color, theme::color in_gain_color);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// The stat that the owning row stored for the line; -1 when unset.
    int stat_index() const { return stat_index_; }
    void stat_index(int in_stat_index) { stat_index_ = in_stat_index; }

private:
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_add_;
    int stat_index_ = -1;
};

/// A row's stat lines, from the top: ATK, DEF, HP and, for the hero, MP. A stat that would fall gets no line.
using stat_lines = std::vector<engine::ref<level_up_stat>>;

/// The lines show `in_next`, and the gain over `in_current`. Only a row that lights its lines by stat has each line
/// remember the stat it shows; the others leave it unset.
void set_stat_lines(stat_lines& in_lines, const obj::unit_stat& in_current, const obj::unit_stat& in_next,
                    bool in_with_mp, bool in_remembers_stats = false);
/// The plain values of a kind of unit, such as a pet not owned.
void set_plain_stat_lines(stat_lines& in_lines, int in_attack, int in_defence, int in_hp);
void set_stat_lines_color(stat_lines& in_lines, theme::color in_color, theme::color in_gain_color);
/// Colours the shown lines of these stats.
void light_stat_lines(stat_lines& in_lines, const std::vector<int>& in_stat_indexes, theme::color in_color);

/// The measures every level-up list's unit row starts from.
struct unit_row {
    static constexpr double HEIGHT = 142;
    static constexpr double PIC_SIZE = 120;
    static constexpr double TEXT_X = PIC_SIZE + 24;
};

/// The unit's picture at a row's left.
engine::ref<user_pic> add_unit_pic(engine::sprite* in_row);
void show_unit_pic(user_pic& in_pic, unit_ref in_unit, bool in_is_gray);
/// The row's stat lines beside its picture, from `in_y` down, one step apart.
stat_lines add_stat_lines(engine::sprite* in_row, int in_lines, double in_y);

/// The rebirth screens' lists of unit rows: six pooled rows, 10 apart, from (8, 9).
inline constexpr list_layout REBIRTH_ROWS{.item_width = place::ROW_WIDTH,
                                          .item_height = unit_row::HEIGHT,
                                          .gap_v = 10,
                                          .start_x = 8,
                                          .start_y = 9,
                                          .pool_lines = 6};

/// Where a rebirth row's "btn_buy" stands.
inline constexpr engine::point REBIRTH_BUTTON_PLACE{453, 10};

/// A rebirth row of 599 x 142: the point over four stat lines beside the picture, the button at the right. These rows
/// have no ground of their own: their white lines stand on the panel's night field.
struct rebirth_row {
    static constexpr engine::rect POINT_TITLE_BOX{unit_row::TEXT_X, 4, 156, 26};
    static constexpr engine::rect POINT_BOX{unit_row::TEXT_X + 160, 4, 140, 26};
    static constexpr double POINT_SIZE = 20;
    static constexpr double STAT_Y = 32;
    static constexpr int STAT_LINES = 4;
    /// Rebirth values in aqua, a sum over the limit in red.
    static constexpr theme::color REBIRTH_COLOR = 0x00CCCC;
    static constexpr theme::color OVER_COLOR = 0xFF0000;
};

/// Lights a row up and down again through its brightness, one second each way, with a notice at the turn. A row freed
/// by then starts no second tween and shows no notice.
void flash_bright(engine::display_object* in_row, const std::function<void(double)>& in_bright, std::string in_notice);
/// Redraws a row's filter with that brightness; at none the row draws without a filter.
void apply_bright(engine::display_object* in_row, engine::color_filter& in_filter, double in_bright);
/// A rebirth point's text: aqua, or red for a sum over the limit.
void show_rebirth_point(engine::text_field& in_point, std::string_view in_text, bool in_is_over);

/// A unit's row of the rebirth screens: the rebirth point over four stat lines, and room for a button at the right.
class rebirth_unit_row : public row_layer {
public:
    /// Lights the row up and down again, one second each way, with a notice at the turn.
    void play_bright_ani(std::string in_notice);
    /// The row's brightness, 0 to 1: setting it redraws the row's filter with that brightness.
    double bright() const { return bright_; }
    void bright(double in_bright);

protected:
    static constexpr theme::color REBIRTH_COLOR = rebirth_row::REBIRTH_COLOR;

    /// Rebirth values in aqua, a sum over the limit in red.
    void set_point(std::string_view in_text, bool in_is_over);
    // Each row frees these in its own `on_dispose`, its button among them in the order of its kind.
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_point_title_;
    engine::ref<engine::text_field> txt_point_;
    stat_lines stat_vec_;
    engine::color_filter filter_;
    double bright_ = 0;
};

} // namespace packbound::ui::popups::level_up
