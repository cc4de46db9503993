/*
 * Shows one item as a picture over an optional ground, with a separate picture for pieces and for
 * cubes. Each picture is made when first needed and then reused. Setting an item empties both
 * pictures before filling the one that fits its dynamic type, so an icon can pass from a piece to
 * a cube. Touch and symbol settings given before a picture exists are kept and applied when it is
 * made.
 */
#include "game/contents/character_manage/inventory/item_icon.h"

namespace packbound::contents::character_manage {
namespace {

// Taken from the box's width alone and used when no picture size is given: a box 100 wide is grown
// by -6.
constexpr double RIM_SHARE = 0.06;

}

item_icon::item_icon(const engine::rect& in_box, std::string in_category, engine::texture* in_ground, double in_picture)
    : face_(in_picture > 0 ? kit::centered(in_box, in_picture, in_picture) : in_box.grown(-in_box.width * RIM_SHARE)),
      category_(std::move(in_category)) {
    if (in_ground) kit::add_icon(this, in_box, in_ground);
    set_touchable(false);
    set_visible(false);
}

template <class Pic> Pic* item_icon::show_pic(engine::ref<Pic>& out_pic) {
    if (!out_pic) {
        out_pic = add_child(engine::make<Pic>(category_, face_.width, face_.height));
        out_pic->set_position(face_.x, face_.y);
        out_pic->set_touchable(touchable());
        if constexpr (std::is_same_v<Pic, equipment_pic>) {
            if (symbol_pos_) out_pic->set_symbol_pos(symbol_pos_->x, symbol_pos_->y);
        } else {
            // Both places are read only while the picture is being made, so a holder must set them
            // before the first cube arrives; later changes do not reach it.
            if (cube_symbol_pos) out_pic->set_symbol_pos(cube_symbol_pos->x, cube_symbol_pos->y);
            if (cube_grade_lv_pos) out_pic->set_grade_lv_pos(cube_grade_lv_pos->x, cube_grade_lv_pos->y);
        }
    }
    return out_pic;
}

void item_icon::make_piece_pic() { show_pic(piece_pic_); }

void item_icon::set_symbol_pos(engine::point in_pos) {
    symbol_pos_ = in_pos;
    if (piece_pic_) piece_pic_->set_symbol_pos(in_pos.x, in_pos.y);
}

void item_icon::set_touchable(bool in_touchable) {
    sprite::set_touchable(in_touchable);
    if (piece_pic_) piece_pic_->set_touchable(in_touchable);
    if (cube_pic_) cube_pic_->set_touchable(in_touchable);
}

engine::display_object* item_icon::hit_content(engine::point in_point) {
    // The children are asked first; the icon answers for itself only within the picture's
    // rectangle, not over the rest of its ground.
    if (engine::display_object* const hit = sprite::hit_content(in_point)) return hit;
    return touchable_when_empty_ && face_.contains(in_point) ? this : nullptr;
}

void item_icon::set_item(const stat_obj_info* in_item) {
    if (piece_pic_) piece_pic_->reset();
    if (cube_pic_) cube_pic_->reset();
    // An item that is neither a piece nor a cube still leaves the icon visible, with both pictures
    // emptied.
    set_visible(in_item != nullptr || touchable_when_empty_);

    const bool is_direct = category_.empty();
    if (const auto* const piece = dynamic_cast<const equipment_info*>(in_item)) {
        // A picture that never shows the level is given none: its reset above took the badge down.
        if (show_pic(piece_pic_)->set_info(piece->equipment_index(), is_direct) && shows_level)
            piece_pic_->set_lv(piece->lv());
    } else if (const auto* const cube = dynamic_cast<const cube_info*>(in_item)) {
        cube_pic* const pic = show_pic(cube_pic_);
        // A slot draws the cube's row by its grade, then the level's badge; a cell draws the owned cube itself. Each
        // asks for the picture once.
        if (marks_cube_by_grade) {
            pic->set_info(cube->cube_index(), is_direct);
            pic->set_lv(cube->lv());
        } else {
            pic->set_info_using_info(cube, is_direct);
        }
    }
}

} // namespace packbound::contents::character_manage
