#include "game/ui/popups/ingredient/type/type.h"

#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/ui/popups/ingredient/ingredient.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::ingredient::type {
namespace {

namespace ingredient_enum = logic::ingredient::ingredient_enum;

using namespace forge_card_look;

/// The card's face "bg" is 460 x 470 with a rim of 36, and 6 more at its foot for its shadow; the body stands at the
/// card's origin and keeps a gap inside the rim.
constexpr double CARD_WIDTH = 460;
constexpr double CARD_HEIGHT = 470;
constexpr double CARD_RIM = 36;
constexpr double CARD_SHADOW = 6;
constexpr engine::rect ROOM{CARD_RIM + theme::GAP, CARD_RIM + theme::GAP, CARD_WIDTH - 2 * (CARD_RIM + theme::GAP),
                            CARD_HEIGHT - 2 * (CARD_RIM + theme::GAP) - CARD_SHADOW};

/// The picture's place at the top of the room, above the texts; what is left of the room goes to the texts.
engine::rect take_pic_box(engine::rect& io_room) {
    return kit::centered(kit::take_top(io_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
}

/// The ingredient's picture, its texts and the count held: the name and the description take the ingredient's colour,
/// the help stays white.
void fill(int in_type, user_pic& io_pic, engine::text_field& io_name, engine::text_field& io_count,
          engine::text_field& io_desc, engine::text_field& io_help, theme::color in_color, int in_desc, int in_help) {
    // The ingredient's picture at its own size, centred in its place above the texts.
    if (io_pic.set_pic_using_texture(common_texture(ingredient_enum::get_tex_name(in_type)))) {
        engine::rect room = ROOM;
        const engine::rect box = take_pic_box(room);
        const engine::rect own = io_pic.local_bounds();
        io_pic.set_position(std::round(box.center().x - own.center().x), std::round(box.center().y - own.center().y));
    }
    io_name.set_color(in_color);
    io_desc.set_text(lang_text(in_desc));
    io_desc.set_color(in_color);
    io_help.set_text(lang_text(in_help));
    io_count.set_text(fill_text("({0})", logic::ingredient::ingredient_info_manager::getInstance().get_count(in_type)));
}

} // namespace

type_abstract::type_abstract(int in_type) : type_(in_type) {
    engine::rect room = ROOM;
    // The picture above four texts of one size, each in its own place.
    take_pic_box(room);
    // The card writes its four lines in the title font.
    const theme::text_style text = theme::BODY_LIGHT.sized(TEXT_SIZE).titled();
    txt_name_ = add_card_line(this, room, 32, ingredient_enum::get_name(in_type), text);
    txt_count_ = add_card_line(this, room, 32, "", text);
    txt_desc_ = add_card_line(this, room, 72, "", text);
    txt_help_ = add_card_line(this, room, 72, "", text);
    pic_ = add_child(engine::make<user_pic>());
}

bool type_abstract::set_visible_count(bool in_visible) {
    if (!txt_count_) return false;
    txt_count_->set_visible(in_visible);
    return true;
}

type_a::type_a() : type_abstract(ingredient_enum::TYPE_A) {
    fill(type_, *pic_, *txt_name_, *txt_count_, *txt_desc_, *txt_help_, 0xDE0067, lang_enum::INGREDIENT_A_DESC1,
         lang_enum::INGREDIENT_A_DESC2);
}
type_b::type_b() : type_abstract(ingredient_enum::TYPE_B) {
    fill(type_, *pic_, *txt_name_, *txt_count_, *txt_desc_, *txt_help_, 0xFF9900, lang_enum::INGREDIENT_B_DESC1,
         lang_enum::INGREDIENT_B_DESC2);
}
type_c::type_c() : type_abstract(ingredient_enum::TYPE_C) {
    fill(type_, *pic_, *txt_name_, *txt_count_, *txt_desc_, *txt_help_, 0x11D9D9, lang_enum::INGREDIENT_C_DESC1,
         lang_enum::INGREDIENT_C_DESC2);
}
type_d::type_d() : type_abstract(ingredient_enum::TYPE_D) {
    fill(type_, *pic_, *txt_name_, *txt_count_, *txt_desc_, *txt_help_, theme::WHITE, lang_enum::INGREDIENT_D_DESC1,
         lang_enum::INGREDIENT_D_DESC2);
}

} // namespace packbound::ui::popups::ingredient::type
