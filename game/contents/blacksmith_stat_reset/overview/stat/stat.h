#pragma once

#include "game/contents/blacksmith_stat_reset/parts.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace overview {
namespace stat {

/// One stat: its name and value, and in red the range that a reset can give.
class stat_obj : public engine::sprite {
public:
    /// Stands the line at its origin.
    void set_pos(double in_x, double in_y);
    /// The name after its prefix, the value as given and the range; false once the line is gone.
    bool set_info(int in_stat_index, std::string_view in_value, std::string_view in_prefix, double in_min,
                  double in_max);
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// The name's and the value's colour; the range stays red.
    void color(theme::color in_color);
    double origin_x() const { return origin_x_; }
    double origin_y() const { return origin_y_; }

private:
    void init() override;
    void on_dispose() override;

    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_range_;
    double origin_x_ = 0;
    double origin_y_ = 0;
};

/// A piece's six stat lines with their ranges, which the overview and the result page both show.
class stat_lines : public engine::sprite {
public:
    /// False for none.
    virtual bool set_info(const equipment_info* in_piece);
    virtual void reset();

protected:
    static constexpr int LINE_COUNT = 6;

    /// Null once the block is gone.
    stat_obj* line(int in_position) const {
        return in_position < std::ssize(line_vec_) ? line_vec_[in_position].get() : nullptr;
    }
    void init() override;
    void on_dispose() override;

private:
    void set_stat(const equipment_info& in_piece);

    std::vector<engine::ref<stat_obj>> line_vec_;
};

/// A piece's stats with their ranges, and under them the options it keeps.
class stat : public stat_lines {
public:
    /// The step from one option line to the next.
    static constexpr double TXT_ABILITY_OFFSET_Y = 27;

    bool set_info(const equipment_info* in_piece) override;
    void reset() override;

protected:
    void on_dispose() override;

private:
    void init() override;
    void set_ability(const equipment_info& in_piece);
    void set_equipment_sub(const equipment_info& in_piece);
    void refresh_ability_pos();

    std::vector<engine::ref<engine::text_field>> option_vec_;
};

} // namespace stat

} // namespace overview

} // namespace packbound::contents::blacksmith_stat_reset
