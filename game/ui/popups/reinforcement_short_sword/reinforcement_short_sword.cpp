/*
 * Shows a card for one of two short swords, chosen by equipment index, and takes it down again.
 * The index comes in through set_arg and stays in equipment_index_, and after each accepted show
 * set_info uses it to make the matching body and hang it in the panel's group. The body then lives
 * until on_dispose, which drops it together with the index.
 */
#include "game/ui/popups/reinforcement_short_sword/reinforcement_short_sword.h"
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

} // namespace

namespace reinforcement_short_sword {

void reinforcement_short_sword::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, forge_card_look::ATLAS);
}

// The group, the card and its close button.
void reinforcement_short_sword::init_contents() {
    init_panel({}, false);
    btn_close_ = forge_card_look::add_card_close(*this, group_, group_width_);
    complete_init();
}

// The base goes first because it may refuse the show; the card is then left unfilled and the
// caller gets false.
bool reinforcement_short_sword::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    set_info();
    return true;
}

void reinforcement_short_sword::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// The button and the body go before the base's disposal, and their references are overwritten with
// what clear returns. An empty type_obj_ is what lets set_info make a body again.
void reinforcement_short_sword::on_dispose() {
    btn_close_ = kit::clear(btn_close_);
    type_obj_ = kit::clear(type_obj_);
    equipment_index_ = -1;
    popup_taking::on_dispose();
}

void reinforcement_short_sword::set_arg(const reinforcement_short_sword_arg& in_arg) {
    equipment_index_ = in_arg.equipment_index;
}

void reinforcement_short_sword::set_info() {
    // The body of the sword shown, once for the card's life, at the panel's origin above its close button; any other
    // sword has none.
    if (type_obj_) return;
    switch (equipment_index_) {
    case equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_B: type_obj_ = engine::make<type::type_b>(); break;
    case equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_A: type_obj_ = engine::make<type::type_a>(); break;
    // Without a matching sword type_obj_ stays null, so the next show comes through this switch
    // again.
    default: return;
    }
    group_->add_child(type_obj_);
}

} // namespace reinforcement_short_sword

} // namespace packbound::ui::popups
