/*
 * Holds Roi's one costume and the rule for his head.
 */
#include "game/obj/monster/ui/type/roi/body_roi.h"

#include "game/logic/dress/dress_enum.h"

namespace packbound::obj {
namespace {

constexpr costume COSTUME{213, 297, 299};

// An armour of whatever kind calls for the same head, and a dress that is not armour gives an
// empty name.
std::string_view head(int in_dress_index) { return logic::dress::dress_enum::is_armor(in_dress_index) ? "h5_r" : ""; }

} // namespace

body_roi::body_roi(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                   engine::callback<const std::string&> in_on_ani_complete)
    : body_costumed(in_set, in_factory, std::move(in_on_ani_complete), COSTUME, head) {}

} // namespace packbound::obj
