#pragma once

namespace packbound {

/// The merging of rebirth pieces takes nothing.
struct rebirth_piece_compose_arg {};

} // namespace packbound
