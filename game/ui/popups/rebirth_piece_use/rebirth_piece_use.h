#pragma once

#include <optional>
#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/rebirth_piece_use_arg.h"
#include "game/ui/popups/level_up/unit_rows.h"

namespace packbound::logic::rebirth_piece_use {
class rebirth_piece_use_info;
}

namespace packbound::ui::popups::rebirth_piece_use {

namespace list {

class item;

/// A unit that can take the piece: its catalogue record, and the piece.
struct entry {
    level_up::unit_ref character_data;
    const logic::rebirth_piece::rebirth_piece_info* info = nullptr;

    bool operator==(const entry&) const = default;
};

/// The units that can take the piece.
class list : public list_view<entry> {
public:
    using list_view::list_view;
    /// The hero, the team in slot order, then the other owned pets, each with the piece; false without a piece.
    bool make(const engine::texture_atlas* in_atlas, const logic::rebirth_piece::rebirth_piece_info* in_piece);
    /// Every row into the result view: the row of the unit used on lights up, the others fade; false for no record
    /// or no rows.
    bool set_rebirth_complete(int in_unit_type, int in_unit_index,
                              const logic::rebirth_piece_use::rebirth_piece_use_info* in_use_info);
};

} // namespace list

/// Uses one owned rebirth piece on the hero or an owned pet. Every unit that can take it shows what it would become;
/// after the use the chosen unit's row flashes and the others fade.
class rebirth_piece_use : public popup_with<rebirth_piece_use_arg, panel_popup> {
protected:
    /// Kept as `rebirth_piece_info_index_`; a show without an argument keeps it.
    void set_arg(const rebirth_piece_use_arg& in_arg) override;

private:
    /// A row reads what the popup keeps of the use.
    friend class list::item;
    using unit_ref = level_up::unit_ref;

    /// What the rows draw from once the piece is used: on whom and which stats it raised.
    struct use_state {
        std::optional<unit_ref> used_on;
        std::vector<int> raised_stats;
    };

    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/level_up/level_up");
    }
    void init_contents() override;
    /// After the base's completion: the list of units, above the texts.
    void complete_init() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    /// Finds the piece and fills the two lines and the list; false without an owned piece of the index.
    bool set_info();
    /// The piece's stats, after its name.
    void set_stat();
    /// The piece's point.
    void set_point();
    void onHide() override;
    /// Deaf; the close button and the three texts go, the piece is forgotten, then what the base holds.
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
    void onRebirthPieceUse(int in_unit_type, int in_unit_index,
                           logic::rebirth_piece_use::rebirth_piece_use_info* in_record);

    /// The piece to show; -1 before the first and after disposal.
    int rebirth_piece_info_index_ = -1;
    /// The owned piece of that index, found at each showing.
    engine::ref<logic::rebirth_piece::rebirth_piece_info> rebirth_piece_info_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_point_;
    engine::ref<engine::button> btn_close_;
    use_state state_;
};

} // namespace packbound::ui::popups::rebirth_piece_use
