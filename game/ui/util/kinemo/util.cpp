/*
 * Builds armatures from cached skeleton data and manages decorations on the display tree. A new
 * decoration goes back to the caller before it has loaded anything: its listener, place and parent
 * are set in the same call, and a timer starts the load afterwards. Nothing is remembered here, so
 * the caller keeps the pointer and hands it back to move, hide or empty it.
 */
#include "game/ui/util/kinemo/util.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"

namespace packbound::ui::util::kinemo {
namespace {

/// A screen places all its decorations in one step; they start loading just after.
constexpr double INIT_DELAY_MS = 1;

} // namespace

std::optional<armature_data> util::set_armature(const std::string& in_armature_name, bool in_need_stop_ani) {
    engine::kinemo::armature* const built =
        kinemo_factory::getInstance().build_armature(in_armature_name, in_armature_name);
    if (!built) return std::nullopt;
    armature_data made{built};
    if (in_need_stop_ani) made.animation()->stop();
    return made;
}

decoration* util::init_deco(engine::container* in_parent, std::string in_filename, std::string in_armature_name,
                            double in_x, double in_y, bool in_is_enable_touch_ani, double in_scale_x, double in_scale_y,
                            std::string in_bone_name, std::string in_texture_name,
                            engine::callback<decoration*> in_complete_callback, int in_add_order,
                            bool in_play_after_init) {
    decoration* const deco =
        engine::make<decoration>(std::move(in_filename), std::move(in_armature_name), in_is_enable_touch_ani,
                                 std::move(in_bone_name), std::move(in_texture_name), in_play_after_init);
    if (in_complete_callback) deco->add_event_listener(decoration::EVENT_LOADED, in_complete_callback);
    // The timer fires on a later turn, so the place and the parent below are set before init runs.
    engine::set_timeout({deco, &decoration::init}, INIT_DELAY_MS);
    deco->set_rect_info(in_x, in_y, in_scale_x, in_scale_y);
    if (in_parent) in_parent->add_child_at(deco, in_add_order);
    return deco;
}

bool util::set_visible_deco(decoration* in_deco, bool in_visible) {
    if (in_deco) in_deco->set_visible(in_visible);
    return in_deco != nullptr;
}

bool util::set_deco_pos(decoration* in_deco, double in_x, double in_y, double in_offset_x, double in_offset_y,
                        double in_offset_w, double in_offset_h) {
    // For the point (100, 200), offsets 10 and 5 and a size of 40 by 60, the position is (70,
    // 135): unscaled, the rectangle then spans 80 to 120 across and ends at 200 down.
    if (in_deco) in_deco->set_position(in_x - in_offset_x - in_offset_w / 2, in_y - in_offset_y - in_offset_h);
    return in_deco != nullptr;
}

decoration* util::clear_deco(decoration* in_deco) {
    // Its owner drops it; whoever still holds it finds it empty rather than disposed.
    if (in_deco) {
        in_deco->clear(true);
        in_deco->remove_from_parent();
    }
    return nullptr;
}

} // namespace packbound::ui::util::kinemo
