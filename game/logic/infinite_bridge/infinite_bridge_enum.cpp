/*
 * Builds the path of the bridge's loading picture with the shared img_path helper.
 */
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"

#include "game/logic/enums.h"

namespace packbound::logic::infinite_bridge::infinite_bridge_enum {

std::string loading_img_path() { return img_path("full_img/infinite_bridge/loading.jpg"); }

} // namespace packbound::logic::infinite_bridge::infinite_bridge_enum
