#include "game/obj/monster/ui/type/droy/body_droy.h"

#include "game/logic/dress/dress_enum.h"

namespace packbound::obj {
namespace {

constexpr costume COSTUME{146, 147, 306};

std::string_view head(int in_dress_index) { return logic::dress::dress_enum::is_armor(in_dress_index) ? "h8_r" : ""; }

} // namespace

body_droy::body_droy(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                     engine::callback<const std::string&> in_on_ani_complete)
    : body_costumed(in_set, in_factory, std::move(in_on_ani_complete), COSTUME, head) {}

} // namespace packbound::obj
