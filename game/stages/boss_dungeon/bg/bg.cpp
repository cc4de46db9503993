/*
 * Stacks a bridge's pictures into a column and scrolls it round as a closed loop, telling the game
 * when a walk over it has ended. Once the load is over, the pictures are placed first, and the
 * owner list hears of it afterwards through a timer. From then on `move` drives everything: it
 * shifts the column, raises the event and brings a picture that has sunk out of sight back to the
 * top.
 */
#include "game/stages/boss_dungeon/bg/bg.h"

#include "engine/runtime/timer.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/bg/picture_stack_impl.h"

#include <algorithm>

namespace packbound::stages {
// The bridges keep their fields in orders of their own.
template class picture_stack_of<boss_dungeon::bg::bridge_fields::pictures_then_owner>;
template class picture_stack_of<boss_dungeon::bg::bridge_fields::owner_then_pictures>;
} // namespace packbound::stages

namespace packbound::stages::boss_dungeon {
namespace {

constexpr double BELOW_BOTTOM = 100;
constexpr double COMPLETE_DELAY_MS = 0.2;
/// Where two pictures meet when they are stacked, so that no seam shows.
constexpr double STACK_OVERLAP = 2;

} // namespace

namespace bg {

template <class Fields> bridge_strip_of<Fields>::bridge_strip_of(bridge_list* in_owner, const std::string& in_folder) {
    this->owner_ = in_owner;
    this->path_vec_ = {in_folder + "3.jpg", in_folder + "2.jpg", in_folder + "1.jpg"};
    // Compared with a picture's top edge, so a picture is wholly below the screen before it is
    // moved.
    this->bottom_line_ = enums::HEIGHT() + BELOW_BOTTOM;
}

template <class Fields> void bridge_strip_of<Fields>::init() { this->load_held_paths(); }

template <class Fields> void bridge_strip_of<Fields>::arrange(const std::vector<engine::image*>& /*in_pictures*/) {
    reset_pos(0);
    loading_manager::getInstance().hide_circle();
}

template <class Fields> void bridge_strip_of<Fields>::report_loaded() {
    engine::set_timeout({this,
                         [this] {
                             // The list may be gone by the time the timer fires, so the weak owner
                             // is asked again.
                             if (bridge_list* const owner = this->owner_.get()) owner->complete_load();
                         }},
                        COMPLETE_DELAY_MS);
}

template <class Fields> bool bridge_strip_of<Fields>::reset_pos(double in_start_y) {
    this->bare_distance_ = 0;
    if (this->pictures().empty()) return false;
    // If the screen is 1000 high and each picture 600, a start of 0 puts the tops at 400, -198 and
    // -796.
    double cursor = enums::HEIGHT() + in_start_y;
    for (engine::image* const picture : this->pictures()) {
        cursor -= picture->height();
        picture->set_position(0, cursor);
        cursor += STACK_OVERLAP;
    }
    return true;
}

template <class Fields> bool bridge_strip_of<Fields>::move(double in_step) {
    if (this->pictures().empty()) {
        if (!is_loaded()) return false;
        this->bare_distance_ += in_step;
        if (this->bare_distance_ < enums::HEIGHT()) return false;
        this->bare_distance_ = 0;
        game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        return false;
    }
    engine::image* recycled = nullptr;
    for (engine::image* const picture : this->pictures()) {
        const double before = picture->y();
        picture->set_y(before + in_step);
        // A top edge going from -3 to 2 ends a walk; landing on 0 does not, but the next step down
        // does, so a crossing counts once. The event goes out before the pictures after the first
        // have moved.
        if (picture == this->pictures().front() && before <= 0 && picture->y() > 0)
            game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        if (picture->y() > this->bottom_line_) recycled = picture;
    }
    if (!recycled) return true;
    double top = 0;
    // Measured after the whole column has moved, so the recycled picture lands on the present top.
    for (const engine::image* const picture : this->pictures()) top = std::min(top, picture->y());
    recycled->set_y(top - recycled->height());
    return true;
}

template class bridge_strip_of<bridge_fields::pictures_then_owner>;
template class bridge_strip_of<bridge_fields::owner_then_pictures>;

} // namespace bg

} // namespace packbound::stages::boss_dungeon
