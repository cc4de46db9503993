/*
 * Makes a picture button at the given place and writes its name over it, left aligned, then hands
 * the button back.
 */
#include "game/ui/widgets/captioned_btn.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/ui/screen.h"

namespace packbound {
namespace {

constexpr engine::rect CAPTION_BOX{14, 5, 98, 28};

} // namespace

engine::button* add_captioned_btn(engine::container* in_parent, engine::texture* in_face, int in_text_id, double in_x,
                                  double in_y, engine::callback<> in_action) {
    engine::button* const made =
        ui_util::init_btn_using_texture(in_parent, in_face, nullptr, std::move(in_action), in_x, in_y, true);
    // The text goes into the button's contents, so it belongs to the button and not to the parent.
    kit::add_text(made->contents(), CAPTION_BOX, lang_text(in_text_id), theme::LABEL.sized(theme::SIZE_CAPTION),
                  text_align_enum::LEFT);
    return made;
}

} // namespace packbound
