/*
 * Lends the opening steps of the umparu's swing to the other monsters that hit twice.
 */
#include "game/obj/monster/ui/type/monster_models.h"

#include "game/obj/monster/ui/type/judice/unit_model_judice.h"
#include "game/obj/monster/ui/type/knife_bear/unit_model_knife_bear.h"
#include "game/obj/monster/ui/type/umparu/unit_model_umparu.h"

#include <string_view>

namespace packbound::obj {
namespace {

/// The umparu's swing is that of every monster that hits twice.
constexpr std::size_t DOUBLE_ATTACK_STEP_COUNT = 3;
// The borrowed steps suit these figures only while their second attack bears the same name,
// compared here as text.
static_assert(std::string_view(unit_model_judice::ANI_ATTACK2) == unit_model_umparu::ANI_NAME_ATTACK2 &&
              std::string_view(unit_model_knife_bear::ANI_ATTACK2) == unit_model_umparu::ANI_NAME_ATTACK2);

} // namespace

// This is a view into the umparu's steps, not a copy, and they must number at least three.
std::span<const ani_step> double_attack_steps() { return umparu_steps().first(DOUBLE_ATTACK_STEP_COUNT); }

} // namespace packbound::obj
