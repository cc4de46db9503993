/*
 * Looks a pet up in the table and places its front skeleton by its measured box, which gives both
 * the scale and the point it stands on.
 */
#include "game/ui/widgets/pet_figure.h"

#include <algorithm>

#include "game/obj/pet/logic/data/local_data.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound {
namespace {

// Ears, tails and weapons reach beyond the body's box.
constexpr double BODY_SHARE = 0.82;

} // namespace

decoration* add_pet_figure(engine::container* in_parent, int in_pet_index, const engine::rect& in_box) {
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!pet) return nullptr;
    // The tighter side decides: a front of 200 by 150 in a box of 100 by 120 gives min(0.5, 0.8),
    // times 0.82, so 0.41.
    const double scale =
        BODY_SHARE * std::min(in_box.width / pet->offset_width_front(), in_box.height / pet->offset_height_front());
    // In the skeleton's own units, hence the multiplication by the scale before it is taken from
    // the box's place.
    const double feet_x = pet->offset_x_front() + pet->offset_width_front() / 2;
    const double feet_y = pet->offset_y_front() + pet->offset_height_front();
    return deco_util::init_deco(in_parent, "kinemo/pet/" + pet->armature_name_front(), pet->armature_name_front(),
                                in_box.x + in_box.width / 2 - feet_x * scale, in_box.bottom() - feet_y * scale, false,
                                scale, scale);
}

} // namespace packbound
