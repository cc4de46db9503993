#pragma once

// `sprite` is declared beside its base.
#include "engine/vexel/container.h"
