#pragma once

#include "game/contents/blacksmith_disassemble/overview/overview.h"

namespace packbound::logic::blacksmith::disassemble {
class blacksmith_type_value_data;
}

namespace packbound::contents::blacksmith_disassemble {

namespace result {

/// One kind of ingredient gained: its picture, which opens the ingredient's detail, and the count under it.
class result_item : public engine::sprite {
public:
    /// Shows the type and count; false without a pair.
    bool set_info(const logic::blacksmith::disassemble::blacksmith_type_value_data* in_pair);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init() override;
    void onClick();

    int type_ = -1;
    engine::ref<engine::button> btn_icon_;
    engine::ref<engine::text_field> txt_count_;
};

/// What a disassembly came to: a title over one slot for each kind of ingredient gained, laid over the overview.
class result : public engine::sprite {
public:
    explicit result(const engine::texture_atlas* in_atlas);

    /// False, showing nothing, when the disassembly gave nothing.
    bool set_info(const logic::blacksmith::disassemble::disassemble_result_data& in_result);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<overview::btn_disassemble> btn_disassemble_;
    std::vector<engine::ref<result_item>> item_vec_;
};

} // namespace result
} // namespace packbound::contents::blacksmith_disassemble
