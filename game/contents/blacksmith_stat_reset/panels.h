#pragma once

// The screen's three panels.
#include "game/contents/blacksmith_stat_reset/control/control.h"
#include "game/contents/blacksmith_stat_reset/overview/overview.h"
#include "game/contents/blacksmith_stat_reset/result/result.h"
