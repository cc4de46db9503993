#pragma once

#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popups/level_up/part_abstract.h"

namespace packbound::ui::popups::level_up {

using piece_ref = engine::ref<logic::rebirth_piece::rebirth_piece_info>;

/// The owned rebirth pieces, the best first, each with a use button. Heavier points first, and a dual piece before
/// a single one of the same point.
std::vector<piece_ref> sorted_pieces();

namespace rebirth_piece {

namespace list {
/// The owned pieces, one row each.
class list : public list_view<piece_ref> {
public:
    using list_view::list_view;
    /// Lists the pieces anew, the best first, and stays where it stood as far as it still reaches; true.
    bool make(const engine::texture_atlas* in_atlas);
};
} // namespace list

/// The second tab: the rebirth pieces that the player holds, from which one is used on a unit.
class rebirth_piece : public part_abstract {
public:
    explicit rebirth_piece(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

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

} // namespace rebirth_piece
} // namespace packbound::ui::popups::level_up
