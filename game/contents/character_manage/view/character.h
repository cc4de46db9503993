#pragma once

#include "game/ui/widgets/figure_holder.h"

namespace packbound::contents::character_manage::view {

/// The character screen's holder: the hero follows the pieces the player touches and wears.
class character : public fitting_figure {};

} // namespace packbound::contents::character_manage::view
