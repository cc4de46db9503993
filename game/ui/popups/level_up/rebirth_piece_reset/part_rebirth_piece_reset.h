#pragma once

#include "game/ui/common/list_obj.h"
#include "game/ui/popups/level_up/part_abstract.h"
#include "game/ui/popups/level_up/unit_rows.h"

namespace packbound::ui::popups::level_up::rebirth_piece_reset {

namespace list {

/// The units whose pieces can be given back.
class list : public list_view<unit_ref> {
public:
    using list_view::list_view;
    /// The hero, the team in slot order, then the other owned pets.
    bool make(const engine::texture_atlas* in_atlas);
    /// The reset unit's row shows its new state; false for no rows.
    bool set_reset_complete(int in_unit_type, int in_unit_index);
};

} // namespace list

/// The third tab: every rebirth piece used on one unit given back, for ruby.
class rebirth_piece_reset : public part_abstract {
public:
    explicit rebirth_piece_reset(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;

public:
    /// Makes the list once; false when it exists already.
    bool init_list() override;

private:
    bool add_event() override;
    bool remove_event() override;
    bool make_list() override;
    bool reset() override;
    void onReset(int in_unit_type, int in_unit_index);
};

} // namespace packbound::ui::popups::level_up::rebirth_piece_reset
