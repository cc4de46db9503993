#pragma once

#include <optional>
#include <string>

#include "game/logic/equipment/equipment_enum.h"
#include "game/ui/kit.h"

namespace packbound {

namespace logic::ability::data {
class ability_stat_data;
}
namespace logic::cube::data {
class cube_data;
}
namespace logic::equipment::data {
class equipment_data;
}
namespace logic::equipment::info {
class equipment_info;
}
namespace logic::stat_obj {
class stat_obj_info;
}

namespace ui::popups::reward_detail_equipment {

/// One stat in a line: its name, its value and, when asked, how it compares. White, for a dark ground.
class stat_obj : public engine::sprite {
public:
    static constexpr double WIDTH = 268;
    static constexpr double HEIGHT = 27;

    stat_obj();

    void set_pos(double in_x, double in_y) { set_position(in_x, in_y); }
    void set_info(int in_stat_index, std::string_view in_value, const std::string& in_prefix = {});
    /// Such as "(+12)" at the right end; nothing for no difference.
    void set_diff_stat(int in_stat_index, double in_difference);
    void reset_diff_stat() { txt_diff_->set_text(""); }
    /// Of the name and the value.
    void color(theme::color in_color);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_diff_;
};

} // namespace ui::popups::reward_detail_equipment

/// One bonus of an equipment set: how many pieces earn it, and beside that what it does, in up to two lines.
class set_obj : public engine::sprite {
public:
    /// The description starts here.
    static constexpr double TITLE_WIDTH = 84;
    static constexpr double FONT_SIZE = 20;

    /// The title and the description are made at the type size given.
    explicit set_obj(double in_desc_width, double in_font_size = FONT_SIZE);

    /// False without a bonus.
    bool set_info(int in_count, const logic::ability::data::ability_stat_data* in_bonus, bool in_is_active);
    /// Empties and hides it.
    void reset();
    double text_height() const;

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
};

/// Everything that a piece or a cube does, on a dark ground: stats in columns, then options, then set bonuses.
/// It grows downward from its origin as it is filled.
class stat_sheet : public engine::sprite {
public:
    /// The set bonuses stand on a light plate of the screen's own atlas.
    stat_sheet(double in_width, const kit::face& in_set_plate) : width_(in_width), set_plate_(in_set_plate) {}

    /// An owned piece or cube, reinforcement included. With `in_worn` each stat is compared with that one's.
    void add_rolled(const logic::stat_obj::stat_obj_info& in_item, int in_grade,
                    unsigned in_equipment_type = logic::equipment::equipment_kind::NONE,
                    const logic::stat_obj::stat_obj_info* in_worn = nullptr);
    // The ranges from which a row is rolled.
    void add_ranges(const logic::equipment::data::equipment_data& in_row, unsigned in_equipment_type);
    void add_ranges(const logic::cube::data::cube_data& in_row);
    /// What the armed companion of a piece does; nothing for -1.
    void add_sub_equipment(int in_sub_index);
    /// The bonuses of the set to which a design belongs; those that the hero has earned are lit.
    void add_set_bonuses(int in_base_index);

    ui::popups::reward_detail_equipment::stat_obj* add_stat(int in_stat_index, std::string_view in_value,
                                                            theme::color in_color = theme::LIGHT);
    /// A paragraph of up to two lines; nothing for an empty one.
    void add_line(std::string_view in_text, theme::color in_color);

    double used_height() const { return bottom_; }

private:
    void add_rule();

    double width_;
    kit::face set_plate_;
    double bottom_ = 0;
    /// Where the next stat of the last line goes; none when a new line is due.
    std::optional<double> next_stat_x_;
};

} // namespace packbound
