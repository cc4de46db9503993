/*
 * Assembles the two kinds of wall piece, each from one background picture with burning torches on
 * top. The picture is added first so that the torches lie over it. On disposal each kind clears
 * its torches, then calls the base class, which frees the picture.
 */
#include "game/stages/game/deco/wall/item/wall_abstract.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/stages/game/deco/side_pieces.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr engine::point LEFT_TORCH{0, 70};
// Places are relative to the piece, so a negative y puts a torch above its origin.
constexpr engine::point RIGHT_TORCHES[] = {{50, -60}, {50, 160}};

/// A burning torch at that place on the piece; none where it cannot be made.
decoration* add_torch(engine::container* in_wall, engine::point in_place) {
    return deco_util::init_deco(in_wall, "kinemo/game_ui/torch", "torch", in_place.x, in_place.y, false);
}

} // namespace

void wall_abstract::on_dispose() {
    img_bg_ = ui_util::clear_img(img_bg_);
    sprite::on_dispose();
}

void wall_type1::init() {
    img_bg_ = ui_util::init_img(this, ingame_atlas(), embed_image_ingame_name::wall_type1);
    torch_ = add_torch(this, LEFT_TORCH);
}

void wall_type1::on_dispose() {
    torch_ = kit::clear(torch_);
    wall_abstract::on_dispose();
}

void wall_type2::init() {
    img_bg_ = ui_util::init_img(this, ingame_atlas(), embed_image_ingame_name::wall_type2);
    for (const engine::point place : RIGHT_TORCHES)
        if (decoration* const torch = add_torch(this, place)) torch_vec_.emplace_back(torch);
}

void wall_type2::on_dispose() {
    for (decoration* const torch : torch_vec_) kit::clear(torch);
    torch_vec_.clear();
    wall_abstract::on_dispose();
}

} // namespace packbound::stages
