#pragma once

#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::level_up {

/// The base of the level-up popup's three tabs: a description and one scrolling list.
using part_abstract = ui::common::part_abstract;

} // namespace packbound::ui::popups::level_up
