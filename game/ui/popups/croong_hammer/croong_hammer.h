#pragma once

#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popups/croong_hammer/type/type.h"

namespace packbound::ui::popups {

namespace croong_hammer {

/// A disassembly hammer and the ingredients it breaks into. Its picture and texts are built with the card and filled
/// at each show; the yield is made at the first show, under the description.
class croong_hammer : public popup_with<croong_hammer_arg, panel_popup> {
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onHide() override;
    void on_dispose() override;
    /// Fills the card at every show: the yield made once, and what it shows of the argument.
    void set_info();

    engine::ref<engine::image> img_slot_;
    engine::ref<engine::button> btn_close_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<type::type_abstract> type_obj_;
};

} // namespace croong_hammer

} // namespace packbound::ui::popups
