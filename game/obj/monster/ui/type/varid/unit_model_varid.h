/*
 * Wraps body_varid in the shared figure template and adds nothing further.
 */
#pragma once

#include "game/obj/monster/ui/type/varid/body_varid.h"

namespace packbound::obj {

class unit_model_varid : public unit_model_of<body_varid> {};

} // namespace packbound::obj
