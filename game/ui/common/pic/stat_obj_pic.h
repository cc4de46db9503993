#pragma once

#include <string>

#include "game/ui/kit.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {

namespace logic::cube::data {
class cube_data;
}
namespace logic::cube::info {
class cube_info;
}

/// The picture of a piece or a cube with its badges, which keep their own places and sizes whatever the picture's size.
/// It starts untouchable.
class stat_obj_pic : public engine::sprite {
public:
    /// A screen can drop all the queued loads of one category at once.
    explicit stat_obj_pic(std::string in_category, double in_width = DEFAULT_SIZE, double in_height = DEFAULT_SIZE);

    /// Shows a table row, leaving the plus badge alone. False for an unknown one, which changes nothing shown; the
    /// plain picture knows no table and shows nothing.
    virtual bool set_info(int /*in_index*/, bool /*in_is_direct*/) { return false; }
    /// The plus badge: shown for the reinforcement levels 2 to 5.
    void set_lv(int in_lv);

    // Places from the picture's top-left corner; false when that badge is not there.
    bool set_lv_pos(double in_x, double in_y);
    bool set_grade_lv_pos(double in_x, double in_y);
    bool set_symbol_pos(double in_x, double in_y);
    /// Hides the picture and every badge; false without a picture.
    virtual bool reset();

    void set_touchable(bool in_touchable) override;
    /// The picture's set size; the widget's own before the picture is made.
    double pic_width() const { return pic_ ? pic_->pic_width() : size_.x; }
    double pic_height() const { return pic_ ? pic_->pic_height() : size_.y; }

protected:
    static constexpr double DEFAULT_SIZE = 103;

    /// The plain picture has the picture alone; the pieces and the cubes build theirs, bottom to top.
    void init() override;

    engine::ref<user_pic> pic_;
    std::string category_;
    engine::point size_;
    // Each badge waits hidden until a rule shows it.
    engine::ref<engine::image> img_lv_;
    engine::ref<engine::image> img_grade_lv_;
    engine::ref<engine::image> img_symbol_;
    int index_ = -1;
};

/// A piece of equipment; an armour also carries the symbol of its set.
class equipment_pic : public stat_obj_pic {
public:
    using stat_obj_pic::stat_obj_pic;

    bool set_info(int in_equipment_index, bool in_is_direct) override;
    /// The set symbol goes with the rest.
    bool reset() override;
    int equipment_index() const { return index_; }

private:
    /// The armour's set symbol lies over the legend symbol, under the plus badge.
    void init() override;

    engine::ref<user_pic> pic_set_symbol_;
};

class cube_pic : public stat_obj_pic {
public:
    using stat_obj_pic::stat_obj_pic;

    bool set_info(int in_cube_index, bool in_is_direct) override;
    bool set_info_using_data(const logic::cube::data::cube_data* in_data, bool in_is_direct);
    /// An owned cube, with its plus badge; it is a legend when it has rolled an option, whatever its grade.
    bool set_info_using_info(const logic::cube::info::cube_info* in_cube, bool in_is_direct);
    int cube_index() const { return index_; }

private:
    void init() override;
};

// The colour of the slot (kit::add_slot) behind a piece and behind a cube.
kit::hue equipment_grade_hue(int in_grade);
kit::hue cube_grade_hue(int in_grade);

} // namespace packbound
