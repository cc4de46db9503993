#pragma once

// The screen's four panels.
#include "game/contents/blacksmith_reinforcement/control/control.h"
#include "game/contents/blacksmith_reinforcement/etc/etc.h"
#include "game/contents/blacksmith_reinforcement/overview/overview.h"
#include "game/contents/blacksmith_reinforcement/result/result.h"
