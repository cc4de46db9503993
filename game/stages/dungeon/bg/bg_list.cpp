#include "game/stages/dungeon/bg/bg_list.h"

#include "engine/runtime/timer.h"
#include "game/loading/loading_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/util/text_format.h"

#include <cmath>

namespace packbound::stages::dungeon {
namespace {

constexpr double REPORT_DELAY_MS = 0.2;

/// The dungeon's picture, which its entrance shows too.
std::string picture_path(int in_dungeon_index) { return fill_text("full_img/dungeon/{0}.jpg", in_dungeon_index); }

} // namespace

bg::bg(bg_list* in_owner, int in_dungeon_index) {
    owner_ = in_owner;
    dungeon_index_ = in_dungeon_index;
    set_picture(picture_path(dungeon_index_));
}

void bg::arrange() {
    if (img_vec_.empty()) return;
    img_height_ = std::floor(img_vec_.front()->height());
    for (std::size_t at = 0; at < img_vec_.size(); ++at)
        img_vec_[at]->set_y(at == 0 ? 0 : SEAM_OVERLAP - img_height_ * static_cast<double>(at));
}

// The ground is the last picture the stage waits for, so the loading circle goes with it; its list hears of it on
// the next turn.
void bg::report_loaded() {
    loading_manager::getInstance().hide_circle();
    engine::set_timeout({this,
                         [this] {
                             if (bg_list* const owner = owner_.get()) owner->complete_load();
                         }},
                        REPORT_DELAY_MS);
}

void bg_list::init() {
    set_touchable(false);
    bg_ =
        add_child(engine::make<dungeon::bg>(this, logic::dungeon::dungeon_manager::getInstance().dungeon_index).get());
}

bool bg_list::reset(double in_pos) {
    if (bg_->img_vec_.empty()) return false;
    set_y(0);
    return bg_->reset_pos(in_pos);
}

} // namespace packbound::stages::dungeon
