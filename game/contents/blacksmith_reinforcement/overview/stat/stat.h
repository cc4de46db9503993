#pragma once

#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement {

namespace overview {

/// The overview's two columns.
namespace stat {

/// A piece's name and its stats, now or after one more level.
class stat_abstract : public engine::sprite {
public:
    explicit stat_abstract(theme::color in_stat_color) : stat_color_(in_stat_color) {}

    /// With `in_is_after` the column names the next level and adds the bonus of `in_row`, that level's
    /// reinforcement row (none leaves the present values). False without a piece.
    bool set_info(const equipment_info* in_piece, bool in_is_after,
                  const logic::blacksmith::reinforcement::data::reinforcement_data* in_row);
    /// The name emptied and every line hidden.
    bool reset();

protected:
    /// The name and the six lines go with the column.
    void on_dispose() override;
    /// The line at a place; null past the sixth.
    packbound::ui::popups::reward_detail_equipment::stat_obj* get_stat_obj(int in_index) const;
    void reset_stat();

private:
    void init() override;

    theme::color stat_color_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> line_vec_;
};

/// The piece as it is.
class stat_before final : public stat_abstract {
public:
    stat_before() : stat_abstract(parts::COLOR_BEFORE) {}
};

/// The piece one level on.
class stat_after final : public stat_abstract {
public:
    stat_after() : stat_abstract(parts::COLOR_AFTER) {}
};

} // namespace stat

} // namespace overview

} // namespace packbound::contents::blacksmith_reinforcement
