#include "game/ui/popups/ingredient/ingredient.h"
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
#include "game/ui/screen.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::ui::popups {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
namespace ingredient_enum = logic::ingredient::ingredient_enum;
using namespace forge_card_look;

/// The close button stands over the card's top right corner.
constexpr engine::point CLOSE_OFFSET{-60, -22};

} // namespace

engine::text_field* forge_card_look::add_card_line(engine::container* in_parent, engine::rect& out_room,
                                                   double in_height, std::string_view in_text,
                                                   const theme::text_style& in_style) {
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, theme::GRID), in_text, in_style);
}

template <class Arg> void forge_card<Arg>::init_contents() {
    room_ = this->init_panel({}, false).grown(-theme::GAP);
    body_ = ui_util::init_sprite(this->group_);
    init_body(body_, room_);
    this->btn_close_ = ui_util::init_btn(this->group_, common_atlas(), close_face(), "",
                                         {this,
                                          [this] {
                                              if (!this->claim_click()) return;
                                              play_click();
                                              this->hide();
                                          }},
                                         this->group_width_ + CLOSE_OFFSET.x, CLOSE_OFFSET.y, true);
    this->complete_init();
}

template <class Arg> void forge_card<Arg>::refresh() {
    body_->remove_children(true);
    make_body(body_, room_);
}

namespace ingredient::type {

type_abstract::type_abstract(int in_type, engine::rect in_room) : type_(in_type) {
    // The picture above four texts of one size, each in its own place.
    pic_box_ = kit::centered(kit::take_top(in_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
    const theme::text_style text = theme::BODY_LIGHT.sized(TEXT_SIZE);
    txt_name_ = add_card_line(this, in_room, 32, ingredient_enum::get_name(in_type), text);
    txt_count_ = add_card_line(this, in_room, 32, "", text);
    txt_desc_ = add_card_line(this, in_room, 72, "", text);
    txt_help_ = add_card_line(this, in_room, 72, "", text);
    // The card writes its four lines in the title font.
    for (engine::text_field* const line : {txt_name_.get(), txt_count_.get(), txt_desc_.get(), txt_help_.get()})
        line->set_font(font_finder::title_font_vexel());
    pic_ = add_child(engine::make<user_pic>());
    pic_->set_touchable(false);
}

void type_abstract::fill(theme::color in_color, int in_desc, int in_help) {
    // The ingredient's picture at its own size, centred in its place above the texts.
    if (pic_->set_pic_using_texture(common_texture(ingredient_enum::get_tex_name(type_)))) {
        const engine::rect own = pic_->local_bounds();
        pic_->set_position(std::round(pic_box_.center().x - own.center().x),
                           std::round(pic_box_.center().y - own.center().y));
    }
    txt_name_->set_color(in_color);
    txt_desc_->set_text(lang_text(in_desc));
    txt_desc_->set_color(in_color);
    txt_help_->set_text(lang_text(in_help));
    txt_count_->set_text(
        "(" + std::to_string(logic::ingredient::ingredient_info_manager::getInstance().get_count(type_)) + ")");
}

bool type_abstract::set_visible_count(bool in_visible) {
    if (!txt_count_) return false;
    txt_count_->set_visible(in_visible);
    return true;
}

type_a::type_a(engine::rect in_room) : type_abstract(ingredient_enum::TYPE_A, in_room) {
    fill(0xDE0067, lang_enum::INGREDIENT_A_DESC1, lang_enum::INGREDIENT_A_DESC2);
}
type_b::type_b(engine::rect in_room) : type_abstract(ingredient_enum::TYPE_B, in_room) {
    fill(0xFF9900, lang_enum::INGREDIENT_B_DESC1, lang_enum::INGREDIENT_B_DESC2);
}
type_c::type_c(engine::rect in_room) : type_abstract(ingredient_enum::TYPE_C, in_room) {
    fill(0x11D9D9, lang_enum::INGREDIENT_C_DESC1, lang_enum::INGREDIENT_C_DESC2);
}
type_d::type_d(engine::rect in_room) : type_abstract(ingredient_enum::TYPE_D, in_room) {
    fill(theme::WHITE, lang_enum::INGREDIENT_D_DESC1, lang_enum::INGREDIENT_D_DESC2);
}

} // namespace ingredient::type

namespace ingredient {

void ingredient::refresh() {
    // The body joins the card above its close button, once for the card's life.
    if (!type_obj_) make_body(group_, room_);
}

void ingredient::make_body(engine::sprite* in_body, engine::rect in_room) {
    switch (arg_.type) {
    case ingredient_enum::TYPE_D: type_obj_ = engine::make<type::type_d>(in_room); break;
    case ingredient_enum::TYPE_C: type_obj_ = engine::make<type::type_c>(in_room); break;
    case ingredient_enum::TYPE_B: type_obj_ = engine::make<type::type_b>(in_room); break;
    case ingredient_enum::TYPE_A: type_obj_ = engine::make<type::type_a>(in_room); break;
    default: return;
    }
    type_obj_->set_visible_count(arg_.is_show_count);
    in_body->add_child(type_obj_);
}

} // namespace ingredient

template class forge_card<ingredient_arg>;
template class forge_card<croong_hammer_arg>;
template class forge_card<reinforcement_short_sword_arg>;

} // namespace packbound::ui::popups
