/*
 * Loads the two pictures of the boss's room, stacks them and sets a torch on either side. The room
 * starts hidden, and `show` places it with the torches still out, so `set_visible_torch` has to be
 * called separately to light them.
 */
#include "game/stages/game/bg/bg_boss_stage.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::stages {
namespace {

constexpr engine::point TORCHES[] = {{186, 888}, {548, 888}};

} // namespace

void bg_boss_stage::init() {
    hide();
    path_vec_ = {"full_img/boss_stage/1.jpg", "full_img/boss_stage/2.jpg"};
    load_held_paths();
}

void bg_boss_stage::arrange(const std::vector<engine::image*>& in_pictures) {
    // The second picture moves up by the overlap to cover the seam: a first picture 1000 high with
    // an overlap of 2 would put it at 998.
    if (in_pictures.size() > 1) in_pictures[1]->set_y(in_pictures[0]->height() - SEAM_OVERLAP);
    for (const engine::point place : TORCHES)
        torch_vec_.emplace_back(deco_util::init_deco(this, "kinemo/game_ui/torch_boss", "torch_boss", place.x, place.y,
                                                     false, 1, 1, "", "", {}, -1, false));
}

void bg_boss_stage::show(double in_pos_y) {
    set_visible_torch(false);
    set_y(in_pos_y);
    set_visible(true);
}

void bg_boss_stage::hide() {
    set_visible_torch(false);
    set_visible(false);
}

void bg_boss_stage::on_dispose() {
    // The pending load goes first, then the pictures; the torches go last, with the remaining children.
    picture_stack_of::on_dispose();
    torch_vec_.clear();
}

bool bg_boss_stage::set_visible_torch(bool in_is_visible) {
    // Before `arrange` has run there are no torches, so the calls from `hide` and `show` are
    // harmless then.
    if (torch_vec_.empty()) return false;
    for (decoration* const torch : torch_vec_) deco_util::set_visible_deco(torch, in_is_visible);
    return true;
}

} // namespace packbound::stages
