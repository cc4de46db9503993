#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"

namespace packbound::ui::util {

/// The pieces of a picture cut along a grid, by piece type; a piece without area has no entry.
using nine_pieces = std::map<std::uint32_t, engine::weak<engine::image>>;

/// The nine regions of a picture cut along a grid, row by row, in the picture's units.
std::array<engine::rect, 9> nine_slice_regions(const engine::texture& in_texture, const engine::rect& in_grid);
/// Cuts a picture along a grid into pieces of `in_into`. A type without an entry gets a new piece, placed at its
/// region before it joins; a piece already entered shows its region of the new picture and stays where it is.
void cut_nine_slice(engine::container* in_into, engine::texture* in_texture, const engine::rect& in_grid,
                    nine_pieces& io_pieces);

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

    void set_width(double in_width) override;
    void set_height(double in_height) override;
    /// How every piece is sampled: "none" takes the nearest texel, any other mode ("bilinear", as made) blends them.
    void smoothing(std::string_view in_mode);
    /// Takes its pieces down; after that the size no longer changes. False when it was cleared already.
    bool clear(bool in_dispose_texture = true);

    engine::node_description describe() const override;

private:
    /// Gone once cleared.
    std::optional<nine_pieces> img_dic_{std::in_place};
};

} // namespace packbound::ui::util

namespace packbound {
using ui::util::scale9_image;
}
