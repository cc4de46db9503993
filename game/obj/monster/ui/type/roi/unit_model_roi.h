#pragma once

#include "game/obj/monster/ui/type/roi/body_roi.h"

namespace packbound::obj {

class unit_model_roi : public unit_model_of<body_roi> {};

} // namespace packbound::obj
