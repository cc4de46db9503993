/*
 * Limits a large panel's height to the screen less 120 at top and bottom, and instantiates the
 * common tabbed popup.
 */
#include "game/ui/common/tabbed_popup.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/ui/common/tabbed_popup_impl.h"

namespace packbound {

double under_stat_bar::panel_height(double in_max_height) {
    return std::min(in_max_height, enums::HEIGHT() - 2 * ROOM_ABOVE);
}

template class tabbed_popup_of<tabbed_popup_fields>;

} // namespace packbound
