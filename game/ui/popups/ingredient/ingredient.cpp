/*
 * Shows a card for one ingredient, built in two stages: the panel and close button when the
 * contents are made, the body at a later show. The argument's type and count flag are stored
 * first, and show turns them into one of four body objects, which stays until disposal. The two
 * helpers near the top do not depend on this class: they work on whatever card, group and room
 * they are handed.
 */
#include "game/ui/popups/ingredient/ingredient.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/common/txt_multiline.h"

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
namespace ingredient_enum = logic::ingredient::ingredient_enum;
using namespace forge_card_look;

} // namespace

// The room is both read and shrunk, so calls sharing one rect stack their lines downwards in call
// order.
engine::text_field* forge_card_look::add_card_line(engine::container* in_parent, engine::rect& out_room,
                                                   double in_height, std::string_view in_text,
                                                   const theme::text_style& in_style) {
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, theme::GRID), in_text, in_style);
}

// The press handler holds the card by reference, so the card must outlive the button's use of it.
// In a group 460 wide, the button goes to x = 460 - 60 = 400 and y = -22, which starts it above
// the group's top edge.
engine::button* forge_card_look::add_card_close(popup_base& in_card, engine::container* in_group,
                                                double in_group_width) {
    return ui_util::init_btn(in_group, common_atlas(), embed_image_common_name::btn_close3, "",
                             {&in_card,
                              [&in_card] {
                                  // Claimed before the sound and the hide, so a repeated press
                                  // causes neither.
                                  if (!claim_click(in_card)) return;
                                  play_click();
                                  in_card.hide();
                              }},
                             in_group_width + CLOSE_OFFSET.x, CLOSE_OFFSET.y, true);
}

namespace ingredient {

void ingredient::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, ATLAS);
}

// The group, the card and its close button.
void ingredient::init_contents() {
    init_panel({}, false);
    // Needs the panel first, since the button is added to its group and placed from its width.
    btn_close_ = add_card_close(*this, group_, group_width_);
    complete_init();
}

bool ingredient::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    // The body is made once for the card's life, at the group's origin; another type makes none.
    if (!type_obj_) {
        switch (type_) {
        case ingredient_enum::TYPE_D: type_obj_ = engine::make<type::type_d>(); break;
        case ingredient_enum::TYPE_C: type_obj_ = engine::make<type::type_c>(); break;
        case ingredient_enum::TYPE_B: type_obj_ = engine::make<type::type_b>(); break;
        case ingredient_enum::TYPE_A: type_obj_ = engine::make<type::type_a>(); break;
        // The show still counts as successful: the card stands without a body, and type_obj_ stays
        // empty, so a later show tries again.
        default: return true;
        }
        // The flag is read only here, as the body is made.
        type_obj_->set_visible_count(is_show_count_);
        group_->add_child(type_obj_);
    }
    return true;
}

void ingredient::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// Clearing the body is what lets a later show make a new one; the type and flag return to their
// starting values, so nothing of the last argument remains.
void ingredient::on_dispose() {
    btn_close_ = kit::clear(btn_close_);
    type_obj_ = kit::clear(type_obj_);
    type_ = -1;
    is_show_count_ = false;
    popup_taking::on_dispose();
}

// Only stores the values; they have no effect on a body that already exists.
void ingredient::set_arg(const ingredient_arg& in_arg) {
    type_ = in_arg.type;
    is_show_count_ = in_arg.is_show_count;
}

} // namespace ingredient

} // namespace packbound::ui::popups
