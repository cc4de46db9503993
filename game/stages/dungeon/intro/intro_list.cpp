/*
 * Shows the chosen dungeon's picture as copies stacked downward, and scrolls them by moving their
 * common parent. The parent reports the finished load to the list, which passes it on to its own
 * listeners. Both scrolling calls refuse while there are no copies.
 */
#include "game/stages/dungeon/intro/intro_list.h"

#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/util/text_format.h"

#include <cmath>

namespace packbound::stages::dungeon {
namespace {

/// The chosen dungeon's picture, which its ground shows too.
std::string picture_path() {
    return fill_text("full_img/dungeon/{0}.jpg", logic::dungeon::dungeon_manager::getInstance().dungeon_index);
}

} // namespace

intro_dungeon::intro_dungeon(intro_list* in_owner) {
    owner_ = in_owner;
    set_picture(picture_path());
}

void intro_dungeon::report_loaded() {
    // The link to the list is weak, so a picture that arrives after the list has gone is told to
    // nobody.
    if (intro_list* const owner = owner_.get()) owner->complete_load();
}

// The copies hang from the top one: at 0, h - 3 and 2h - 3.
void intro_dungeon::arrange() {
    if (img_vec_.empty()) return;
    img_height_ = std::floor(img_vec_.front()->height());
    for (std::size_t at = 0; at < img_vec_.size(); ++at)
        img_vec_[at]->set_y(at == 0 ? 0 : img_height_ * static_cast<double>(at) - SEAM_OVERLAP);
}

void intro_list::init() {
    set_touchable(false);
    intro_dungeon_ = add_child(engine::make<dungeon::intro_dungeon>(this).get());
}

bool intro_list::reset(double in_y) {
    if (intro_dungeon_->img_vec_.empty()) return false;
    intro_dungeon_->set_y(in_y);
    return true;
}

bool intro_list::move(double in_step) {
    if (intro_dungeon_->img_vec_.empty()) return false;
    // Adding a half before the floor rounds to the nearest unit: from 10, a step of 2.6 gives 13
    // and a step of 2.4 gives 12.
    intro_dungeon_->set_y(std::floor(intro_dungeon_->y() + in_step + 0.5));
    return true;
}

} // namespace packbound::stages::dungeon
