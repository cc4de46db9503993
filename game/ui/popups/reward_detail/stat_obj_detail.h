#pragma once

#include "game/ui/popup/args/reward_detail_cube_not_have_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_not_have_arg.h"
#include "game/ui/popups/reward_detail/detail_popup.h"

namespace packbound {
class stat_obj_pic;
class stat_sheet;
} // namespace packbound

namespace packbound::ui::popups {

/// The page of a piece or a cube: picture and name above its stats, and buttons. A new one is revealed part by part.
class stat_obj_detail : public detail_popup {
protected:
    struct heading {
        kit::hue hue;
        theme::color color;
        std::string name;
        /// Such as the grade and who may wear it.
        std::string caption;
    };

    /// A way to repeat the pick that gave the item.
    struct repeat_pick {
        int cards_held = 0;
        int goods_type = -1;
        engine::callback<> with_card;
        engine::callback<> for_price;
    };

    stat_obj_detail() : detail_popup(DARK) {}

    void begin_page(bool in_is_revealed_in_stages);
    template <class Picture> Picture* add_heading(const heading& in_heading) {
        const auto picture = engine::make<Picture>("", PICTURE_SIZE, PICTURE_SIZE);
        place_heading(picture, in_heading);
        return picture;
    }
    void add_sheet(stat_sheet* in_sheet);
    /// The lines and buttons at the foot; whatever is empty is left out.
    void add_footer(const std::string& in_notice, const std::string& in_pity, engine::callback<> in_equip,
                    const repeat_pick& in_repeat);

    static constexpr double SHEET_WIDTH = ROOM_WIDTH - 40;

private:
    static constexpr double PICTURE_SIZE = 124;

    void place_heading(stat_obj_pic* in_picture, const heading& in_heading);
    /// A layer of the page that fades in after those before it.
    engine::sprite* next_layer();

    bool is_staged_ = false;
    int layers_ = 0;
};

namespace reward_detail_equipment {

/// A rolled piece, or without one the ranges of its table row.
class reward_detail_equipment : public popup_with<reward_detail_equipment_arg, stat_obj_detail> {
private:
    std::string draw() override;
    bool can_equip() const;
    void equip();
    repeat_pick make_repeat_pick();

protected:
    void onHide() override;
};

} // namespace reward_detail_equipment

class reward_detail_equipment_not_have : public reward_detail_equipment::reward_detail_equipment {
private:
    bool closes_on_any_touch() const override { return true; }
};

/// A rolled cube, or without one the ranges of its table row.
class reward_detail_cube_have : public popup_with<reward_detail_cube_have_arg, stat_obj_detail> {
private:
    std::string draw() override;
    repeat_pick make_repeat_pick();

protected:
    void onHide() override;
};

class reward_detail_cube_not_have : public reward_detail_cube_have {};

} // namespace packbound::ui::popups
