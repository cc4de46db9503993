#pragma once

#include "game/contents/blacksmith/action_button.h"
#include "game/contents/blacksmith_disassemble/overview/list/list.h"

#include "game/ui/screen.h"

namespace packbound::logic::blacksmith::disassemble {
class blacksmith_type_value_data;
struct disassemble_result_data;
} // namespace packbound::logic::blacksmith::disassemble
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_disassemble {

using logic::equipment::info::equipment_info;

namespace overview {

/// Where the disassemble button stands, at the right of the panel; the result page stands its own there too.
inline constexpr engine::point BUTTON_PLACE{491, 105};

/// The button that breaks the picked pieces down after a question, warning when a piece of grade B or better is
/// among them. It plays its own sounds and tells the screen on the game manager.
class btn_disassemble : public blacksmith::action_button {
public:
    explicit btn_disassemble(const engine::texture_atlas* in_atlas);

    /// Enabled exactly while something is picked; false with nothing picked.
    bool refresh(const std::vector<equipment_info*>* in_selection);

private:
    void init() override;
    void on_click();

    bool has_grade_above_b_ = false;
};

/// The pieces picked, the most recent first, and the button that breaks them down.
class overview : public engine::sprite {
public:
    explicit overview(const engine::texture_atlas* in_atlas);

    /// Builds the list once; false when it stands already.
    bool init_list();
    /// Lists the selection, the piece picked last first; false before the list is built or when nothing is picked.
    bool list_make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection);
    /// The button follows the selection.
    bool refresh(const std::vector<equipment_info*>* in_selection) { return btn_disassemble_->refresh(in_selection); }

private:
    engine::ref<btn_disassemble> btn_disassemble_;
    engine::ref<list::list> list_obj_;
};

} // namespace overview
} // namespace packbound::contents::blacksmith_disassemble
