#include "game/obj/monster/ui/type/monster_models.h"

#include "game/obj/monster/ui/type/umparu/unit_model_umparu.h"

namespace packbound::obj {
namespace {

/// The umparu's swing is that of every monster that hits twice.
constexpr std::size_t DOUBLE_ATTACK_STEP_COUNT = 3;

} // namespace

std::span<const ani_step> double_attack_steps() { return umparu_steps().first(DOUBLE_ATTACK_STEP_COUNT); }

} // namespace packbound::obj
