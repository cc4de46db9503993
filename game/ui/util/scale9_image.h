#pragma once

#include <string_view>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"

namespace packbound::ui::util {

/// A picture that stretches without distorting its borders: the corners keep their size and the grid's area takes up
/// the rest. Sizes are taken as given, so one below the corners' sum draws the far side inside the near one; the kit's
/// own parts shrink as a whole instead.
class scale9_image : public engine::sprite {
public:
    /// How far in from each side its rim reaches, in the picture's units; what it holds belongs inside.
    struct rim {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    /// The nine pieces, row by row, in the order they are made and added.
    static constexpr unsigned TYPE_TOP_LEFT = 0;
    static constexpr unsigned TYPE_TOP_CENTER = 1;
    static constexpr unsigned TYPE_TOP_RIGHT = 2;
    static constexpr unsigned TYPE_MID_LEFT = 3;
    static constexpr unsigned TYPE_MID_CENTER = 4;
    static constexpr unsigned TYPE_MID_RIGHT = 5;
    static constexpr unsigned TYPE_BTM_LEFT = 6;
    static constexpr unsigned TYPE_BTM_CENTER = 7;
    static constexpr unsigned TYPE_BTM_RIGHT = 8;

    scale9_image(engine::texture* in_texture, const engine::rect& in_grid);

    void set_width(double in_width) override { set_size(in_width, size_.y); }
    void set_height(double in_height) override { set_size(size_.x, in_height); }
    void set_size(double in_width, double in_height);
    /// Takes its pieces down; after that the size no longer changes. False when it was cleared already.
    bool clear(bool in_dispose_texture = true);
    /// Another picture with the same grid, at the present size.
    void set_texture(engine::texture* in_texture);
    engine::texture* texture() const { return texture_.get(); }
    void set_color(std::uint32_t in_color);
    /// How every piece is sampled: "none" takes the nearest texel, any other mode ("bilinear", as made) blends them.
    void smoothing(std::string_view in_mode);

    engine::node_description describe() const override;
    void set_rim(const rim& in_rim) { rim_ = in_rim; }
    /// For a frame that is drawn only around its room.
    void set_hollow(bool in_hollow) { hollow_ = in_hollow; }
    /// Below the size of its corners it shrinks as a whole, corners and rim with it, and never goes under 0.
    void set_shrinks_whole(bool in_shrinks);
    bool is_hollow() const override { return hollow_; }
    /// Inside its rim.
    std::optional<engine::rect> room() const override;

protected:
    void init() override;

private:
    void lay_out();

    engine::ref<engine::texture> texture_;
    engine::rect grid_;
    engine::point size_;
    rim rim_;
    bool hollow_ = false;
    bool shrinks_whole_ = false;
    bool is_cleared_ = false;
    bool is_smoothed_ = true;
    /// By piece type; a piece without area is null.
    engine::weak<engine::image> img_dic_[TYPE_BTM_RIGHT + 1];
};

} // namespace packbound::ui::util

namespace packbound {
using ui::util::scale9_image;
}
