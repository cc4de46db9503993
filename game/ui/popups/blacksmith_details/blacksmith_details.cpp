#include "game/ui/popups/blacksmith_details/blacksmith_details.h"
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

/// The close button stands over the card's top right corner.
constexpr engine::point CLOSE_OFFSET{-60, -22};
constexpr double PIC_SIZE = 128;
/// A piece's picture at its usual size, centred in its place.
constexpr double PIC_INSET = static_cast<int>((PIC_SIZE - stat_obj_pic::DEFAULT_SIZE) / 2);
constexpr theme::color DESC_COLOR = 0x07D48E;
constexpr double INGREDIENT_TEXT_SIZE = 18;
/// The hammer card's width, across which its lines and its yield of one, two or three entries stand.
constexpr double HAMMER_CARD_WIDTH = 373;
/// The widest yield, three entries 116 apart, stands centred on the card.
constexpr double YIELD_SPAN = 232 + 95;
constexpr double YIELD_PANEL_HEIGHT = 168;
/// Every hammer gives one to three of one kind.
constexpr int COUNT_MIN = 1;
constexpr int COUNT_MAX = 3;

engine::text_field* add_line(engine::container* in_parent, engine::rect& out_room, double in_height,
                             std::string_view in_text, const theme::text_style& in_style) {
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, theme::GRID), in_text, in_style);
}

/// The picture of a piece, loaded at once, on the card's frame "slot" when there is one.
equipment_pic* add_piece_pic(engine::container* in_parent, engine::rect& out_room,
                             const engine::texture_atlas* in_slots) {
    const engine::rect slot = kit::centered(kit::take_top(out_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
    ui_util::init_img(in_parent, in_slots, "slot", slot.x, slot.y);
    equipment_pic* const pic = in_parent->add_child(engine::make<equipment_pic>());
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

namespace croong_hammer::type {

void item_ingredient::init() {
    // The picture is a button at its own size, centred over the texts, darkened while pressed, that clicks and
    // opens the ingredient's detail.
    double text_y = 0;
    if (engine::button* const picture = ui_util::init_btn_using_texture(
            this, common_texture(ingredient_enum::get_tex_name(type_)), nullptr,
            {this,
             [this] {
                 play_click();
                 obj::reward_manager::getInstance().show_detail_popup_ingredient(type_, true);
             }},
            0, 0, true)) {
        picture->set_x(std::round((WIDTH - picture->width()) / 2));
        text_y = picture->height();
    }
    // Its name and count range in the title font.
    const theme::text_style caption = theme::BODY_LIGHT.sized(INGREDIENT_TEXT_SIZE).colored(DESC_COLOR);
    kit::add_text(this, {0, text_y + 4, WIDTH, 26}, ingredient_enum::get_name(type_), caption)
        ->set_font(font_finder::title_font_vexel());
    kit::add_text(this, {0, text_y + 30, WIDTH, 26}, std::to_string(count_min_) + "~" + std::to_string(count_max_),
                  caption)
        ->set_font(font_finder::title_font_vexel());
}

void type_abstract::init_item_vec_internal(int in_type, int in_count_min, int in_count_max, double in_x, double in_y) {
    item_ingredient* const item = add_child(engine::make<item_ingredient>(in_type, in_count_min, in_count_max));
    item->set_position(in_x, in_y);
    item_vec_.emplace_back(item);
}

void type_a::init_item_vec() { init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 115, 0); }

void type_b::init_item_vec() {
    init_item_vec_internal(ingredient_enum::TYPE_C, COUNT_MIN, COUNT_MAX, 45, 0);
    init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 179, 0);
}

void type_c::init_item_vec() {
    init_item_vec_internal(ingredient_enum::TYPE_D, COUNT_MIN, COUNT_MAX, 0, 0);
    init_item_vec_internal(ingredient_enum::TYPE_C, COUNT_MIN, COUNT_MAX, 116, 0);
    init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 232, 0);
}

} // namespace croong_hammer::type

namespace croong_hammer {

void croong_hammer::init_body(engine::sprite* in_body, engine::rect in_room) {
    // The description and the help each stand in a box of two lines at 18.
    constexpr double TEXT_HEIGHT = 48;
    const theme::text_style text = theme::BODY_LIGHT.sized(INGREDIENT_TEXT_SIZE);
    // Each line is centred over the card's whole width; the card's face reaches its edges.
    in_room = {0, in_room.y, HAMMER_CARD_WIDTH, in_room.height};
    pic_ = add_piece_pic(in_body, in_room, atlas_);
    txt_name_ = add_line(in_body, in_room, 36, "", theme::BODY_LIGHT.sized(20));
    txt_desc_ = add_line(in_body, in_room, TEXT_HEIGHT, "", text.colored(DESC_COLOR));
    const engine::rect row = kit::take_top(in_room, YIELD_PANEL_HEIGHT, theme::GAP);
    yield_place_ = {row.x + (HAMMER_CARD_WIDTH - YIELD_SPAN) / 2, row.y};
    txt_help_ = kit::add_text(in_body, kit::take_top(in_room, TEXT_HEIGHT, theme::GRID),
                              lang_text(lang_enum::CROONG_HAMMER_DESC), text, text_align_enum::LEFT);
}

void croong_hammer::refresh() { make_body(group_, room_); }

void croong_hammer::make_body(engine::sprite* in_body, engine::rect) {
    const int index = arg_.equipment_index;
    if (!type_obj_) {
        switch (index) {
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_C: type_obj_ = engine::make<type::type_c>(); break;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_B: type_obj_ = engine::make<type::type_b>(); break;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_A: type_obj_ = engine::make<type::type_a>(); break;
        default: break;
        }
        // Under the description, the last made.
        if (type_obj_) in_body->add_child(type_obj_)->set_position(yield_place_.x, yield_place_.y);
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

namespace reinforcement_short_sword::type {
namespace {
// Everything stands centred on a narrow column: the sword, its name, five lines one every 24 and the help.
constexpr double COLUMN_WIDTH = 362;
constexpr double NAME_HEIGHT = 26;
constexpr int LINE_COUNT = 5;
constexpr double LINE_PITCH = 24;
constexpr double LINE_HEIGHT = 25;
constexpr double HELP_HEIGHT = 44;
} // namespace

type_abstract::type_abstract(theme::color in_color, engine::rect in_room) {
    // The column is wider than the card's inner room; it stands on the card's middle all the same.
    in_room = kit::centered(in_room, COLUMN_WIDTH, in_room.height);
    const engine::rect slot = kit::centered(kit::take_top(in_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
    const engine::rect name = kit::take_top(in_room, NAME_HEIGHT, theme::GRID);
    const engine::rect lines = kit::take_top(in_room, LINE_PITCH * LINE_COUNT, theme::GRID);
    const engine::rect help = kit::take_top(in_room, HELP_HEIGHT, theme::GRID);
    pic_ = add_child(engine::make<equipment_pic>());
    pic_->set_position(slot.x + PIC_INSET, slot.y + PIC_INSET);
    txt_name_ = kit::add_text(this, name, "", theme::BODY_LIGHT.sized(18).colored(in_color));
    txt_help_ = kit::add_text(this, help, lang_text(lang_enum::BILLY_SWORD_HELP), theme::BODY_LIGHT.sized(16));
    // The card writes everything in the title font.
    txt_name_->set_font(font_finder::title_font_vexel());
    txt_help_->set_font(font_finder::title_font_vexel());
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), 18, in_color, lines.width,
                                                      LINE_HEIGHT, LINE_PITCH, text_align_enum::CENTER));
    txt_desc_->set_position(lines.x, lines.y);
}

void type_abstract::fill(int in_equipment_index, int in_name, const std::array<int, 5>& in_lines) {
    txt_name_->set_text(lang_text(in_name));
    for (const int line : in_lines) txt_desc_->add(line < 0 ? std::string{} : lang_text(line));
    pic_->set_info(in_equipment_index, true);
}

type_a::type_a(engine::rect in_room) : type_abstract(equipment_enum::TXT_COLOR_GRADE_A, in_room) {}

void type_a::set_info() {
    using namespace lang_enum;
    fill(equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_A, BILLY_SWORD_A,
         {BILLY_SWORD_A_DESC1, BILLY_SWORD_A_DESC2, -1, BILLY_SWORD_A_DESC3, BILLY_SWORD_A_DESC4});
}

type_b::type_b(engine::rect in_room) : type_abstract(equipment_enum::TXT_COLOR_GRADE_B, in_room) {}

void type_b::set_info() {
    using namespace lang_enum;
    fill(equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_B, BILLY_SWORD_B,
         {BILLY_SWORD_B_DESC1, BILLY_SWORD_B_DESC2, -1, BILLY_SWORD_B_DESC3, BILLY_SWORD_B_DESC4});
}

} // namespace reinforcement_short_sword::type

namespace reinforcement_short_sword {

void reinforcement_short_sword::refresh() {
    // The body joins the card above its close button, once for the card's life.
    if (!type_obj_) make_body(group_, room_);
}

void reinforcement_short_sword::make_body(engine::sprite* in_body, engine::rect in_room) {
    switch (arg_.equipment_index) {
    case equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_B: type_obj_ = engine::make<type::type_b>(in_room); break;
    case equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_A: type_obj_ = engine::make<type::type_a>(in_room); break;
    default: return;
    }
    in_body->add_child(type_obj_);
}

} // namespace reinforcement_short_sword

template class forge_card<ingredient_arg>;
template class forge_card<croong_hammer_arg>;
template class forge_card<reinforcement_short_sword_arg>;

} // namespace packbound::ui::popups
