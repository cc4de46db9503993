#include "game/obj/monster/ui/type/varid/body_varid.h"

namespace packbound::obj {

body_varid::body_varid(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                       engine::callback<const std::string&> in_on_ani_complete)
    : body_dressed(in_set, in_factory, std::move(in_on_ani_complete)) {
    ani_idle();
}

} // namespace packbound::obj
