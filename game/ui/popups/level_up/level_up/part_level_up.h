#pragma once

#include "game/ui/common/list_obj.h"
#include "game/ui/popups/level_up/part_abstract.h"
#include "game/ui/popups/level_up/unit_rows.h"

namespace packbound::ui::popups::level_up {

namespace list {
/// The hero and every pet of the table, one row each.
class list : public list_view<unit_ref> {
public:
    using list_view::list_view;
    /// Lists the units anew from the top; true.
    bool make(const engine::texture_atlas* in_atlas);
    /// The hero's row; false when the list has none.
    bool refresh_hero();
    /// A pet's row; false for a negative index or when the list has none.
    bool refresh_pet(int in_pet_index);
};
} // namespace list

/// The first tab: experience bought with gold, the exact amount missing to each unit's next level.
class part_level_up : public part_abstract {
public:
    explicit part_level_up(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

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
};

} // namespace packbound::ui::popups::level_up
