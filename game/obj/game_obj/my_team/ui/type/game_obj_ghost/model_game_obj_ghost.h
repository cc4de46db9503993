#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// A ghost's figure, whose body goes by the look it copies rather than by its fighter.
class model_game_obj_ghost : public unit_model {
public:
    explicit model_game_obj_ghost(int in_unit_type) : unit_type_(in_unit_type) {}

    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override;
    using unit_model::clear;
    bool clear(bool in_remove_from_cache) override;

private:
    int unit_type_;
};

} // namespace packbound::obj
