#include "game/ui/widgets/reward_detail_face.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::reward_detail_face {

namespace {

constexpr double SIGIL_SCALE = 0.57;
/// Where the sigil's middle lies in its skeleton.
constexpr engine::point SIGIL_CENTER{108, 92};

} // namespace

text_button* add_button(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                        std::string_view in_caption, engine::callback<> in_callback) {
    engine::texture* const face = in_atlas ? in_atlas->get_texture("btn") : nullptr;
    return ui_util::init_text_btn(in_parent, face, std::move(in_callback), in_caption, in_place.x, in_place.y,
                                  {.size = CAPTION_SIZE});
}

decoration* add_sigil(engine::container* in_parent, engine::point in_center) {
    decoration* const sigil = deco_util::init_deco(
        in_parent, "kinemo/dungeon/magic_print_popup", in_center.x - SIGIL_CENTER.x * SIGIL_SCALE,
        in_center.y - SIGIL_CENTER.y * SIGIL_SCALE, {.scale_x = SIGIL_SCALE, .scale_y = SIGIL_SCALE});
    if (sigil) sigil->set_touchable(false);
    return sigil;
}

} // namespace packbound::reward_detail_face
