#include "game/ui/popups/croong_hammer/croong_hammer.h"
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
using namespace forge_card_look;

/// The hammer card's width, across which its lines and its yield of one, two or three entries stand.
constexpr double HAMMER_CARD_WIDTH = 373;
/// The widest yield, three entries 116 apart, stands centred on the card.
constexpr double YIELD_SPAN = 232 + 95;
constexpr double YIELD_PANEL_HEIGHT = 168;

/// The picture of a piece, loaded at once, on the card's frame "slot" when there is one.
equipment_pic* add_piece_pic(engine::container* in_parent, engine::rect& out_room,
                             const engine::texture_atlas* in_slots, engine::ref<engine::image>& out_slot) {
    const engine::rect slot = kit::centered(kit::take_top(out_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
    out_slot = ui_util::init_img(in_parent, in_slots, "slot", slot.x, slot.y);
    equipment_pic* const pic = in_parent->add_child(engine::make<equipment_pic>(""));
    pic->set_position(slot.x + PIC_INSET, slot.y + PIC_INSET);
    return pic;
}

std::string base_name(int in_equipment_index) {
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    return base ? logic::equipment::equipment_manager::getInstance().str_name(base) : std::string{};
}

} // namespace

namespace croong_hammer {

void croong_hammer::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, "popups/croong_hammer/croong_hammer");
}

void croong_hammer::init_contents() {
    engine::rect room = init_panel({}, false).grown(-theme::GAP);
    // The description and the help each stand in a box of two lines at 18.
    constexpr double TEXT_HEIGHT = 48;
    const theme::text_style text = theme::BODY_LIGHT.sized(TEXT_SIZE);
    // Each line is centred over the card's whole width; the card's face reaches its edges.
    room = {0, room.y, HAMMER_CARD_WIDTH, room.height};
    pic_ = add_piece_pic(group_, room, atlas_, img_slot_);
    txt_name_ = add_card_line(group_, room, 36, "", theme::BODY_LIGHT.sized(20));
    txt_desc_ = add_card_line(group_, room, TEXT_HEIGHT, "", text.colored(DESC_COLOR));
    // Room for the yield, which is made at the first show under the description.
    kit::take_top(room, YIELD_PANEL_HEIGHT, theme::GAP);
    txt_help_ = kit::add_text(group_, kit::take_top(room, TEXT_HEIGHT, theme::GRID),
                              lang_text(lang_enum::CROONG_HAMMER_DESC), text, text_align_enum::LEFT);
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close, "",
                                   {this,
                                    [this] {
                                        if (!claim_click(*this)) return;
                                        play_click();
                                        hide();
                                    }},
                                   group_width_ + CLOSE_OFFSET.x, CLOSE_OFFSET.y, true);
    complete_init();
}

bool croong_hammer::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    set_info();
    return true;
}

void croong_hammer::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void croong_hammer::on_dispose() {
    // The slot, the close button, the texts, the picture and the yield, then nothing is shown any more.
    img_slot_ = kit::clear(img_slot_);
    btn_close_ = kit::clear(btn_close_);
    txt_name_ = kit::clear(txt_name_);
    txt_desc_ = kit::clear(txt_desc_);
    txt_help_ = kit::clear(txt_help_);
    pic_ = kit::clear(pic_);
    type_obj_ = kit::clear(type_obj_);
    arg_.equipment_index = -1;
    popup_with::on_dispose();
}

void croong_hammer::set_info() {
    const int index = arg_.equipment_index;
    if (!type_obj_) {
        switch (index) {
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_C: type_obj_ = engine::make<type::type_c>(); break;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_B: type_obj_ = engine::make<type::type_b>(); break;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_A: type_obj_ = engine::make<type::type_a>(); break;
        default: break;
        }
        // Placed under the description, then added, the last made.
        if (type_obj_) {
            type_obj_->set_position((HAMMER_CARD_WIDTH - YIELD_SPAN) / 2,
                                    txt_desc_->y() + txt_desc_->height() + theme::GRID);
            group_->add_child(type_obj_);
        }
    }
    pic_->set_info(index, true);
    const std::string name = base_name(index);
    txt_name_->set_text(name.empty() ? name : "<" + name + ">");
    txt_desc_->set_text(!equipment_enum::is_croong_hammer(index)
                            ? std::string{}
                            : lang_text(index == equipment_enum::INDEX_CROONG_HAMMER_GRADE_A
                                            ? lang_enum::CROONG_HAMMER_A
                                            : lang_enum::CROONG_HAMMER_NORMAL));
    // Its help leads to the forge, which the player may be standing in already.
    txt_help_->set_visible(!popup_manager::getInstance().is_show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE));
}

} // namespace croong_hammer

} // namespace packbound::ui::popups
