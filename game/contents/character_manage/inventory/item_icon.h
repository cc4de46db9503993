#pragma once

#include "game/contents/character_manage/widgets.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::character_manage {

using logic::cube::info::cube_info;
using logic::equipment::info::equipment_info;
using logic::stat_obj::stat_obj_info;

/// A piece or a cube with its badges, over the frame of whoever holds it, or over a ground of its own.
class item_icon : public engine::sprite {
public:
    /// The size of an item's picture in a grid's cell or a slot.
    static constexpr double CELL_PICTURE = 90;

    /// With a category the pictures wait their turn in the queue; without one they load at once.
    /// The picture stands in the middle of the box at its given size, or a little inside the box.
    explicit item_icon(const engine::rect& in_box, std::string in_category = {}, engine::texture* in_ground = nullptr,
                       double in_picture = 0);

    /// Null hides it.
    void set_item(const stat_obj_info* in_item);
    /// Makes the piece's picture now, for a holder that shows only pieces and builds its picture with itself.
    void make_piece_pic();
    /// The picture, badges and all, takes touches too. It starts untouchable.
    void set_touchable(bool in_touchable) override;
    /// A cube then carries the legend symbol by its grade, not by its options.
    bool marks_cube_by_grade = false;
    /// A piece's plus badge of its level; a view of the keeper's gear shows none.
    bool shows_level = true;
    /// An empty icon still takes touches over its picture's place, as a duel slot's picture does.
    void set_touchable_when_empty(bool in_touchable) {
        touchable_when_empty_ = in_touchable;
        if (in_touchable) set_visible(true);
    }
    /// Where a piece's legend symbol stands on its picture, in place of the picture's own place.
    void set_symbol_pos(engine::point in_pos);
    /// Where a cube's legend symbol and level-51 mark stand on its picture; unset, the picture's own places.
    std::optional<engine::point> cube_symbol_pos;
    std::optional<engine::point> cube_grade_lv_pos;
    /// The piece's or the cube's picture itself, inside the icon's box; null until one is made.
    const stat_obj_pic* picture() const {
        return piece_pic_ ? static_cast<const stat_obj_pic*>(piece_pic_.get()) : cube_pic_.get();
    }

protected:
    engine::display_object* hit_content(engine::point in_point) override;

private:
    template <class Pic> Pic* show_pic(engine::ref<Pic>& out_pic);

    engine::rect face_;
    std::string category_;
    bool touchable_when_empty_ = false;
    std::optional<engine::point> symbol_pos_;
    engine::ref<equipment_pic> piece_pic_;
    engine::ref<cube_pic> cube_pic_;
};

} // namespace packbound::contents::character_manage
