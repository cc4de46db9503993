#pragma once

#include "game/contents/blacksmith/action_button.h"

#include "game/ui/screen.h"

namespace packbound::logic::blacksmith::disassemble {
struct disassemble_result_data;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_disassemble {

using logic::equipment::info::equipment_info;

/// The pieces picked, the most recent first, and the button that breaks them down after a question.
class overview : public engine::sprite {
public:
    engine::callback<> on_disassemble;

    explicit overview(const engine::texture_atlas* in_atlas);

    void refresh(const std::vector<equipment_info*>& in_selection);
    void set_button_visible(bool in_is_visible) { btn_disassemble_->set_visible(in_is_visible); }

private:
    void init() override;
    void confirm();

    const engine::texture_atlas* atlas_;
    engine::ref<list_view<engine::ref<equipment_info>>> list_;
    engine::ref<blacksmith::action_button> btn_disassemble_;
    bool has_grade_above_b_ = false;
};

/// What one disassembly gave, one slot for each kind of ingredient; a slot explains its ingredient.
class result : public engine::sprite {
public:
    explicit result(const engine::texture_atlas* in_atlas);

    /// False, showing nothing, when the disassembly gave nothing.
    bool set_info(const logic::blacksmith::disassemble::disassemble_result_data& in_result);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    struct slot {
        int type = -1;
        engine::ref<engine::sprite> root;
        engine::ref<engine::button> icon;
        engine::ref<engine::text_field> txt_count;
    };

    void init() override;

    const engine::texture_atlas* atlas_;
    std::vector<slot> slots_;
};

} // namespace packbound::contents::blacksmith_disassemble
