/*
 * Draws a carried slime as two decorations, one for behind and one for in front, of which at most
 * one shows at a time. init() builds both hidden, the show methods swap them and make the sprite
 * visible, and hide() turns everything off. The root positions are read from the decorations
 * whether or not they show.
 */
#include "game/obj/pet/ui/type/lena/obj_slime.h"

#include "game/obj/unit/unit_enum.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {
obj_slime::obj_slime() = default;
obj_slime::~obj_slime() = default;

void obj_slime::init() {
    deco_back_ = deco_util::init_deco(this, "kinemo/game_obj/game_obj_slime", "game_obj_slime", 0, 0, false, 1, 1, "",
                                      "", {}, -1, false);
    deco_front_ = deco_util::init_deco(this, "kinemo/game_obj/game_obj_slime_f", "game_obj_slime_f", 0, 0, false, 1, 1,
                                       "", "", {}, -1, false);
    // Both views start hidden; the sprite itself shows once a view is asked for.
    deco_back_->hide();
    deco_front_->hide();
}

void obj_slime::on_dispose() {
    deco_back_ = deco_util::clear_deco(deco_back_.get());
    deco_front_ = deco_util::clear_deco(deco_front_.get());
    engine::sprite::on_dispose();
}

// Uses both views untested, so init() must have run first.
void obj_slime::show_back() {
    deco_back_->show(unit_enum::ANI_NAME_IDLE);
    deco_front_->hide();
    show();
}

void obj_slime::show_front() {
    deco_front_->show(); // its first animation
    deco_back_->hide();
    show();
}

void obj_slime::hide() {
    // The views are tested here, so a call before init() only makes the sprite invisible.
    if (deco_back_) deco_back_->hide();
    if (deco_front_) deco_front_->hide();
    set_visible(false);
}

namespace {

std::optional<engine::point> root_pos_of(const decoration* in_view) {
    // No view gives no point at all, rather than a 0,0 that a caller could take for a real place.
    if (!in_view) return std::nullopt;
    position sum;
    ui::util::vexel::util::get_root_pos(in_view, sum);
    return engine::point{sum.x(), sum.y()};
}

} // namespace

std::optional<engine::point> obj_slime::back_root_pos() const { return root_pos_of(deco_back_.get()); }
std::optional<engine::point> obj_slime::front_root_pos() const { return root_pos_of(deco_front_.get()); }

} // namespace packbound::obj
