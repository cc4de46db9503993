#pragma once

#include <array>

#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/ingredient/type/type.h"
#include "game/ui/theme.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {
class equipment_pic;
class txt_multiline;
} // namespace packbound

namespace packbound::ui::popups {

/// What the forge's small cards share: the card's atlas, whose frame "bg" is the card, its close button, the picture's
/// place and the texts' size and green. A touch outside a card closes it.
namespace forge_card_look {
inline constexpr const char* ATLAS = "popups/ingredient/ingredient";
inline constexpr double PIC_SIZE = 128;
/// A piece's picture at its usual size, centred in its place.
inline constexpr double PIC_INSET = static_cast<int>((PIC_SIZE - 103) / 2);
inline constexpr theme::color DESC_COLOR = 0x07D48E;
inline constexpr double TEXT_SIZE = 18;
/// The close button stands over the card's top right corner.
inline constexpr engine::point CLOSE_OFFSET{-60, -22};
/// A centred line cut off the top of the room.
engine::text_field* add_card_line(engine::container* in_parent, engine::rect& out_room, double in_height,
                                  std::string_view in_text, const theme::text_style& in_style);
/// The close button of the common atlas over the card's top right corner: once pressed it is ignored until the next
/// show; otherwise it clicks and hides the card.
engine::button* add_card_close(popup_base& in_card, engine::container* in_group, double in_group_width);
} // namespace forge_card_look

namespace ingredient {

/// One of the four ingredients: its picture, name, what it is and, when asked, how many the player holds. The body
/// is made at the card's first show and stays as it is while the card is open.
class ingredient : public popup_taking<ingredient_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    /// The type and the count flag are kept before the show, so that the build's own later show without an argument
    /// still knows them.
    void set_arg(const ingredient_arg& in_arg) override;

private:
    engine::ref<engine::button> btn_close_;
    engine::ref<type::type_abstract> type_obj_;
    int type_ = -1;
    bool is_show_count_ = false;
};

} // namespace ingredient

} // namespace packbound::ui::popups
