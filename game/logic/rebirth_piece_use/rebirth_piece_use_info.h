#pragma once

#include "game/logic/rebirth_piece/rebirth_piece_info.h"

namespace packbound::logic::rebirth_piece_use {

/// A rebirth piece that has been used, bound to the hero's full set or to a pet.
class rebirth_piece_use_info : public rebirth_piece::rebirth_piece_record<rebirth_piece::use_fields> {
public:
    rebirth_piece_use_info(int in_index, int in_type, int in_unit_type, int in_unit_index, int in_point)
        : rebirth_piece_record({in_index, in_type, in_unit_type, in_unit_index, in_point, {}}) {}

    using rebirth_piece_record::push_stat;
    using rebirth_piece_record::clone_stat;
    using rebirth_piece_record::get_stat_using_index;
    engine::json save() const override;
    bool load(const engine::json& in_data) override;

    using rebirth_piece_record::index;
    using rebirth_piece_record::type;
    /// unit_enum::UNIT_TYPE_HERO or UNIT_TYPE_PET.
    int unit_type() const { return unit_type_; }
    int unit_index() const { return unit_index_; }
    using rebirth_piece_record::point;
    using rebirth_piece_record::stat_vec;
};

} // namespace packbound::logic::rebirth_piece_use
