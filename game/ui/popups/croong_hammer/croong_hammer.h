#pragma once

#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popups/croong_hammer/type/type.h"

namespace packbound::ui::popups {

namespace croong_hammer {

/// A disassembly hammer and the ingredients it breaks into. Its picture and texts are built with the card and filled
/// at each show; the yield is made at the first show, above the rest.
class croong_hammer : public forge_card<croong_hammer_arg> {
public:
    bool show(popup_arg in_arg = {}) override;

private:
    const char* atlas_base() const override { return "popups/croong_hammer/croong_hammer"; }
    const char* close_face() const override { return embed_image_common_name::btn_close; }
    void init_body(engine::sprite* in_body, engine::rect in_room) override;
    /// Fills the card at every show: the yield made once, and what it shows of the argument.
    void set_info();
    void onHide() override;
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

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
