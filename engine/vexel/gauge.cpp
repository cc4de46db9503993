/*
 * Draws a picture cut to the gauge's ratio, taking the source from the same cut so that nothing is
 * squeezed.
 */
#include "engine/vexel/gauge.h"

#include "engine/vexel/render/batcher.h"

namespace engine {

void gauge::draw(batcher& in_batcher, const draw_state& in_state) {
    const texture* picture = get_texture();
    if (!picture) {
        return;
    }
    rect shown = picture->box();
    if (axis_ == gauge_axis::horizontal) {
        shown.width *= ratio_;
    } else {
        // At ratio 0.25, a height of 40 starts at 30.
        shown.y = shown.height * (1 - ratio_);
        shown.height *= ratio_;
    }
    in_batcher.add_quad(picture->sheet().get(), picture->source_of(shown), shown, in_state, color());
}

} // namespace engine
