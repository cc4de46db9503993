#pragma once

#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popup/args/rebirth_piece_compose_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

class btn_compose;

/// Melts seven owned rebirth pieces into one for gold. The panel above the grid tells what the new piece will be.
class rebirth_piece_compose : public popup_with<rebirth_piece_compose_arg> {
public:
    using piece_ref = engine::ref<logic::rebirth_piece::rebirth_piece_info>;

    /// The chosen pieces' indexes, in the order of choosing.
    struct selection {
        std::vector<int> indexes;
        bool contains(int in_index) const;
    };

    static rebirth_piece_compose_arg sample_arg() { return {}; }

private:
    void setup() override { make_atlas("popups/level_up/level_up"); }
    void init_contents() override;
    void refresh() override;
    void reset_selection();
    void on_toggle(int in_piece_index);
    void refresh_panel();
    void on_compose_btn();
    void do_compose();

    selection selection_;
    engine::ref<list_view<piece_ref>> grid_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_point_;
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_dual_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<btn_compose> btn_compose_;
};

} // namespace packbound::ui::popups
