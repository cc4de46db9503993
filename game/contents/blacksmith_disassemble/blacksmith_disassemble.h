#pragma once

#include <vector>

#include "game/ui/common/panel_popup.h"

namespace packbound::logic::blacksmith::disassemble {
struct disassemble_result_data;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::contents::blacksmith_disassemble::equipment {
class equipment;
}

namespace packbound::contents::blacksmith_disassemble {

namespace overview {
class overview;
}
namespace result {
class result;
}

/// Breaking pieces down into ingredients: a grid to pick from, the list of those picked and what they came to.
class blacksmith_disassemble : public panel_popup {
    using equipment_info = logic::equipment::info::equipment_info;

public:
    // What the grid's cells and the disassemble button tell, on the game manager.
    /// A piece cell's new state, and its piece.
    static constexpr engine::event<bool, equipment_info*> EVENT_BLACKSMITH_DISASSEMBLE_SELECT{
        "event_blacksmith_disassemble_select"};
    /// The select-all cell's new toggle.
    static constexpr engine::event<bool> EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL{
        "event_blacksmith_disassemble_select_all"};
    /// The disassembly was confirmed.
    static constexpr engine::event<> EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE{
        "event_blacksmith_disassemble_disassemble"};

    blacksmith_disassemble();
    ~blacksmith_disassemble() override;

private:
    /// The loading circle and the atlas alone.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/blacksmith_disassemble/blacksmith_disassemble");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onHide() override;
    /// Frees the pictures, the close button and the panels and lets go of the picked pieces, before the base frees
    /// the rest.
    void on_dispose() override;

    void set_info();
    void onSelect(bool in_is_select, equipment_info* in_piece);
    void onSelectAll(bool in_is_select_all);
    /// The grid's lines, the list of the picked pieces and the button follow the selection; the result page goes.
    void refresh_selection();
    void onDisassemble();
    void onDisassembleResult(const logic::blacksmith::disassemble::disassemble_result_data& in_result);

    /// The pieces picked, in the order of choice, or in the grid's after a select-all; the inventory keeps them.
    std::vector<engine::weak<equipment_info>> select_info_vec_;
    engine::ref<overview::overview> overview_;
    engine::ref<result::result> result_;
    engine::ref<equipment::equipment> equipment_;
    engine::ref<engine::image> img_bg_top_;
    engine::ref<engine::image> img_bg_btm_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::button> btn_close_;
};

} // namespace packbound::contents::blacksmith_disassemble
