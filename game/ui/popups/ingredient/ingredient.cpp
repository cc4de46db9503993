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

engine::text_field* forge_card_look::add_card_line(engine::container* in_parent, engine::rect& out_room,
                                                   double in_height, std::string_view in_text,
                                                   const theme::text_style& in_style) {
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, theme::GRID), in_text, in_style);
}

template <class Arg> void forge_card<Arg>::init_contents() {
    room_ = this->init_panel({}, false).grown(-theme::GAP);
    init_body(this->group_, room_);
    this->keep_close(ui_util::init_btn(this->group_, common_atlas(), close_face(), "",
                                       {this,
                                        [this] {
                                            if (!claim_click(*this)) return;
                                            play_click();
                                            this->hide();
                                        }},
                                       this->group_width_ + CLOSE_OFFSET.x, CLOSE_OFFSET.y, true));
    this->complete_init();
}

namespace ingredient {

void ingredient::set_arg(const ingredient_arg& in_arg) {
    type_ = in_arg.type;
    is_show_count_ = in_arg.is_show_count;
}

void ingredient::onHide() {
    forge_card::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void ingredient::on_dispose() {
    btn_close_ = kit::clear(btn_close_);
    type_obj_ = kit::clear(type_obj_);
    type_ = -1;
    is_show_count_ = false;
    forge_card::on_dispose();
}

bool ingredient::show(popup_arg in_arg) {
    if (!forge_card::show(in_arg)) return false;
    // The body joins the card above its close button, once for the card's life.
    if (!type_obj_) make_body(group_, room_);
    return true;
}

void ingredient::make_body(engine::sprite* in_body, engine::rect /*in_room*/) {
    switch (type_) {
    case ingredient_enum::TYPE_D: type_obj_ = engine::make<type::type_d>(); break;
    case ingredient_enum::TYPE_C: type_obj_ = engine::make<type::type_c>(); break;
    case ingredient_enum::TYPE_B: type_obj_ = engine::make<type::type_b>(); break;
    case ingredient_enum::TYPE_A: type_obj_ = engine::make<type::type_a>(); break;
    default: return;
    }
    type_obj_->set_visible_count(is_show_count_);
    in_body->add_child(type_obj_);
}

} // namespace ingredient

template class forge_card<ingredient_arg>;
template class forge_card<reinforcement_short_sword_arg>;

} // namespace packbound::ui::popups
