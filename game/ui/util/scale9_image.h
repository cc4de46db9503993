#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"

namespace packbound::ui::util {

/// A picture that stretches without distorting its borders: the corners keep their size and the grid's area takes up
/// the rest. Sizes are taken as given, so one below the corners' sum draws the far side inside the near one.
class scale9_image : public engine::sprite {
public:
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
    /// How every piece is sampled: "none" takes the nearest texel, any other mode ("bilinear", as made) blends them.
    void smoothing(std::string_view in_mode);
    /// Takes its pieces down; after that the size no longer changes. False when it was cleared already.
    bool clear(bool in_dispose_texture = true);

    engine::node_description describe() const override;

protected:
    /// Both sides at once, for the widths and heights above.
    virtual void set_size(double in_width, double in_height);
    void init() override { cut(texture_); }
    /// Cuts that picture along the grid into the pieces, made anew or given the new picture, and lays them out.
    void cut(engine::texture* in_texture);
    /// Places and stretches the pieces for the present size; the corners shrink by that factor.
    void lay_out(double in_corner_scale = 1);
    virtual void on_size() { lay_out(); }

    engine::ref<engine::texture> texture_;
    engine::rect grid_;
    engine::point size_;
    bool is_cleared_ = false;

private:
    bool is_smoothed_ = true;
    /// By piece type; a piece without area has no entry.
    std::map<std::uint32_t, engine::weak<engine::image>> img_dic_;
};

} // namespace packbound::ui::util

namespace packbound {
using ui::util::scale9_image;
}
