#pragma once

#include "engine/runtime/callback.h"
#include "engine/vexel/button.h"

namespace engine {
class texture;
}

namespace packbound {

/// One of the hub's menu pictures with its name in the band at its top, as lobbies and results show the bag and the
/// cards beside the way home.
engine::button* add_captioned_btn(engine::container* in_parent, engine::texture* in_face, int in_text_id, double in_x,
                                  double in_y, engine::callback<> in_action);

} // namespace packbound
