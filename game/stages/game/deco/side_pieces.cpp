/*
 * Supplies the steps shared by scrolling edge columns, and the pictures of edge shadows. A column
 * adds a piece above the screen, moves all of its pieces by the same step, and drops the oldest
 * once it has passed below. The vector holds weak references, so pieces live through their parent,
 * and an entry may turn empty at any time.
 */
#include "game/stages/game/deco/side_pieces.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/logic/util/util.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double OFF_SCREEN = 30;

} // namespace

engine::ref<engine::image> make_side_shadow(std::string_view in_frame, bool in_is_left, double in_alpha) {
    engine::texture* const face = ingame_texture(in_frame);
    if (!face) return nullptr;
    engine::ref<engine::image> shadow = engine::make<engine::image>(face);
    // A plain picture lets touches through.
    shadow->set_touchable(false);
    shadow->set_alpha(in_alpha);
    // The left shadow is flipped about its x, so it is placed one width in: 80 wide, it stands at
    // x 80 and reaches back to 0.
    shadow->set_x(in_is_left ? shadow->width() : enums::WIDTH() - shadow->width());
    if (in_is_left) shadow->set_scale_x(-1);
    return shadow;
}

engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha) {
    const engine::ref<engine::image> shadow = make_side_shadow(in_frame, in_is_left, in_alpha);
    return shadow ? in_parent->add_child(shadow.get()) : nullptr;
}

namespace side_piece {

bool move(const pieces& in_vec, double in_step) {
    if (in_vec.empty()) return false;
    for (const engine::weak<engine::display_object>& piece : in_vec)
        if (piece) piece->set_y(piece->y() + in_step);
    return true;
}

void drop_oldest_below(pieces& io_vec) {
    // Only the front is tested, one piece a call. All move by the same step and new ones enter
    // above, so the oldest is expected to leave first.
    if (io_vec.empty() || (io_vec.front() && io_vec.front()->y() < enums::HEIGHT() + OFF_SCREEN)) return;
    if (io_vec.front()) io_vec.front()->dispose();
    io_vec.erase(io_vec.begin());
}

void add_above(engine::container* in_column, pieces& io_vec, const engine::ref<engine::display_object>& in_piece) {
    if (!in_piece) return;
    // A piece 200 high starts at -230, which puts its bottom edge 30 above the screen.
    in_piece->set_y(-OFF_SCREEN - in_piece->height());
    in_column->add_child(in_piece.get());
    io_vec.emplace_back(in_piece.get());
}

void dispose_all(pieces& io_vec) {
    for (const engine::weak<engine::display_object>& piece : io_vec)
        if (piece) piece->dispose();
    io_vec.clear();
}

} // namespace side_piece

} // namespace packbound::stages
