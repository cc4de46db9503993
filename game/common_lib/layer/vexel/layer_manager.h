#pragma once

#include "engine/runtime/singleton.h"
#include "game/common_lib/layer/layer_stack.h"

namespace packbound {
namespace common_lib::layer::vexel {

/// The layers on which the whole game is drawn.
class layer_manager : public layer_stack, public engine::singleton<layer_manager> {};

} // namespace common_lib::layer::vexel

using common_lib::layer::vexel::layer_manager;

} // namespace packbound
