#pragma once

#include <array>

#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popups/ingredient/type/type.h"
#include "game/ui/theme.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {
class equipment_pic;
class txt_multiline;
} // namespace packbound

namespace packbound::ui::popups {

/// A small card that explains one thing of the forge; a touch outside closes it. Each card makes its body at its first
/// show, in the card's group over its close button.
template <class Arg> class forge_card : public popup_with<Arg, panel_popup> {
protected:
    /// The card's atlas, whose frame "bg" is the card, and the close button's frame of the common atlas.
    virtual const char* atlas_base() const { return "popups/ingredient/ingredient"; }
    virtual const char* close_face() const { return embed_image_common_name::btn_close3; }

    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, atlas_base());
    }
    void init_contents() override;
    /// What a card builds once in its group, between its background and its close button, before it is shown.
    virtual void init_body(engine::sprite* /*in_group*/, engine::rect /*in_room*/) {}
    /// Makes the card's body in its group; a card that makes it in its own steps leaves this as it is.
    virtual void make_body(engine::sprite* /*in_group*/, engine::rect /*in_room*/) {}

    engine::rect room_;
};

/// What the forge's cards share: the picture's place and the texts' size and green.
namespace forge_card_look {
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
} // namespace forge_card_look

namespace ingredient {

/// One of the four ingredients: its picture, name, what it is and, when asked, how many the player holds. The body
/// is made at the card's first show and stays as it is while the card is open.
class ingredient : public forge_card<ingredient_arg> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// The type and the count flag alone are kept before the show, so that the build's own later show without an
    /// argument still knows them.
    void set_arg(const ingredient_arg& in_arg) override;

private:
    void make_body(engine::sprite* in_body, engine::rect in_room) override;
    void onHide() override;
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

    engine::ref<engine::button> btn_close_;
    engine::ref<type::type_abstract> type_obj_;
    int type_ = -1;
    bool is_show_count_ = false;
};

} // namespace ingredient

} // namespace packbound::ui::popups
