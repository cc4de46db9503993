#pragma once

#include <memory>
#include <vector>

#include "game/logic/card/data/card_data.h"
#include "game/ui/card_frame/big/card_frame_big.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups::card_big_list {

/// Cards at full size in a strip, as wide as the screen, that the player drags sideways.
namespace list {

inline constexpr double HEIGHT = card_frame_front::HEIGHT;
inline constexpr double HEIGHT_WITH_BUTTONS = HEIGHT + 104;

/// The screen's big-card atlas.
inline constexpr const char* ATLAS = "popups/card_big/card_big";
/// What a strip shows: the big-card frame atlas for its faces, the cards in order and the one to start on.
struct fill_data {
    engine::texture_atlas* atlas_card_frame_front = nullptr;
    std::vector<int> card_index_vec;
    int select_card_index = -1;
};

/// The strip: four pooled rows, one card each. Its rows take their faces from the atlas of its fill.
class list : public list_view<const logic::card::data::card_data*> {
public:
    /// Where the rows find the frame atlas that the latest fill gave.
    struct frame_atlas {
        engine::ref<engine::texture_atlas> atlas;
    };

    /// Given its parent, it joins it before its rows and its scrolling are made.
    list(const engine::rect& in_box, const list_layout& in_layout, row_factory in_make_row,
         std::shared_ptr<frame_atlas> in_frame, engine::container* in_parent = nullptr)
        : list_view(in_box, in_layout, std::move(in_make_row), in_parent), frame_(std::move(in_frame)) {}

    /// Shows the cards that the table knows, with the chosen one as near to the middle as the strip's ends allow;
    /// false, with the strip emptied, without fill data or without a card. A list of cards that the table lacks
    /// leaves it empty, and answers true.
    bool make(const engine::texture_atlas* in_atlas, const fill_data* in_data);

private:
    std::shared_ptr<frame_atlas> frame_;
};

/// With `in_on_take`, which gets the card, each card has a take button beneath it. A strip that joins first is made
/// in its parent and measured there; otherwise it is made apart, added, then measured where it stands.
list* add(engine::container* in_parent, double in_y, engine::callback<int> in_on_take = {},
          bool in_joins_first = false);

} // namespace list
} // namespace packbound::ui::popups::card_big_list
