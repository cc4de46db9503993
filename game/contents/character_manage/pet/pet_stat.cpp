#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/conf.h"
#include "game/logic/ability/ability_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {
namespace {

/// A pet stat panel's size: the name, the card with the six lines beside it and the ability, inside a rim.
constexpr engine::point PET_STAT_SIZE{640, 372};
/// The pet's picture on its card.
constexpr engine::rect PET_CARD_PICTURE{8, 14, 185, 175};

constexpr double ALPHA_IMG = 0.5;
constexpr double PADDING = 14;
// The name stands centred above the card, the six stats beside it, the ability below; all in the title font.
constexpr double NAME_HEIGHT = 40;
constexpr double TEXT_SIZE = theme::SIZE_BODY;
constexpr double ABILITY_SIZE = theme::SIZE_SMALL;
constexpr double ABILITY_HEIGHT = 60;
constexpr double BUTTON_CAPTION_SIZE = 30;
constexpr int STAT_COUNT = 6;
constexpr const char* BUTTON_FACE = "btn_type3";

/// The panel's room, in from its edges; the card's own ground lies under the picture, and the lines stand in ink
/// until the owner lights them for the camp's dark land or the slate sheet.
constexpr engine::rect STAT_ROOM{PADDING, PADDING, PET_STAT_SIZE.x - 2 * PADDING, PET_STAT_SIZE.y - 2 * PADDING};
static_assert(STAT_ROOM.height == NAME_HEIGHT + PET_CARD.height + theme::GRID + ABILITY_HEIGHT);

/// A button's face at its own size, at the top right of the room.
engine::rect button_box(const engine::rect& in_room, const engine::texture* in_face) {
    const double width = in_face ? in_face->width() : 0;
    return {in_room.right() - width, in_room.y, width, 0};
}

} // namespace

pet_card_button add_pet_card_button(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                                    engine::callback<> in_on_click) {
    pet_card_button card;
    card.btn = ui_util::init_btn(in_parent, in_atlas, "character_bg/type2", "", std::move(in_on_click), 0, 0, true);
    if (card.btn) card.btn->mAlphaWhenDisabled = 1;
    card.pic = kit::add_pic(in_parent, PET_CARD_PICTURE);
    return card;
}

void place_pet_stat(engine::display_object* in_panel, const engine::rect& in_box) {
    const engine::rect place = kit::centered(in_box, in_box.width, PET_STAT_SIZE.y);
    in_panel->set_position(in_box.x, place.y);
}

pet_stat::pet_stat(const engine::texture_atlas* in_atlas, const pet_stat_look& in_look) {
    engine::rect room = STAT_ROOM;
    // The lines leave room for a button at the top right, which the panels that have one put there.
    const engine::rect button = button_box(room, in_atlas->get_texture(BUTTON_FACE));
    const engine::rect name{room.x, room.y, PET_CARD.width, NAME_HEIGHT};
    kit::take_top(room, NAME_HEIGHT, 0);
    const engine::rect ability = kit::take_bottom(room, ABILITY_HEIGHT, theme::GRID);

    // Built in this order: the card's ground and the picture, the name, the six lines, the ability.
    img_ground_ = ui_util::init_img(this, in_atlas, "character_bg/type2", room.x, room.y);
    if (img_ground_) img_ground_->set_alpha(in_look.picture_alpha);
    pic_ = kit::add_pic(this, {room.x + PET_CARD_PICTURE.x, room.y + PET_CARD_PICTURE.y, PET_CARD_PICTURE.width,
                               PET_CARD_PICTURE.height});
    pic_->set_alpha(in_look.picture_alpha);
    const theme::text_style line_style = theme::BODY.colored(in_look.line).sized(TEXT_SIZE).titled();
    txt_name_ = kit::add_text(this, name, "", line_style, text_align_enum::CENTER);
    kit::take_left(room, PET_CARD.width, theme::GAP);
    room.height = PET_CARD.height;
    room.width = button.x - theme::GRID - room.x;
    int at = 0;
    for (engine::ref<engine::text_field>* const line :
         {&txt_range_, &txt_attack_, &txt_defence_, &txt_hp_, &txt_critical_, &txt_attack_speed_})
        *line = kit::add_text(this, kit::row(room, at++, STAT_COUNT, 0), "", line_style, text_align_enum::LEFT);
    txt_ability_ = kit::add_text(this, ability, "", theme::BODY.colored(in_look.ability).sized(ABILITY_SIZE).titled());
}

void hide_pet_stat_ability(pet_stat& io_panel) { io_panel.txt_ability_->set_visible(false); }

void dispose_pet_stat_parts(pet_stat& io_panel, engine::ref<text_button>& io_button) {
    io_panel.img_ground_.dispose_and_reset();
    io_panel.txt_name_.dispose_and_reset();
    for (engine::ref<engine::text_field>* const line :
         {&io_panel.txt_range_, &io_panel.txt_attack_, &io_panel.txt_defence_, &io_panel.txt_hp_,
          &io_panel.txt_critical_, &io_panel.txt_attack_speed_})
        line->dispose_and_reset();
    io_panel.txt_ability_.dispose_and_reset();
    io_button.dispose_and_reset();
    io_panel.pic_.dispose_and_reset();
}

bool pet_stat::reset() {
    if (disposed()) return false;
    txt_name_->set_text("");
    for (engine::text_field* const text : {txt_range_.get(), txt_attack_.get(), txt_defence_.get(), txt_hp_.get(),
                                           txt_critical_.get(), txt_attack_speed_.get()})
        text->set_text("");
    pic_->reset();
    return true;
}

obj::unit_stat pet_level_one_stat(const obj::pet_data& in_pet) {
    obj::unit_stat stat;
    obj::stat_manager::getInstance().refresh_stat(stat, in_pet.base_stat(), 1, obj::unit_enum::UNIT_TYPE_PET);
    return stat;
}

text_button* add_pet_stat_button(pet_stat* in_panel, const engine::texture_atlas* in_atlas, int in_caption_id,
                                 engine::callback<> in_action, bool in_is_shown) {
    // Each action plays the button sound itself, after it has acted.
    engine::texture* const face = in_atlas->get_texture(BUTTON_FACE);
    const engine::rect box = button_box(STAT_ROOM, face);
    text_button* const button = kit::init_text_btn(in_panel, face, std::move(in_action), lang_text(in_caption_id),
                                                   box.x, box.y, {.size = BUTTON_CAPTION_SIZE});
    if (button) button->set_visible(in_is_shown);
    return button;
}

void fill_pet_stat(pet_stat& io_panel, const obj::pet_data& in_pet, const std::string& in_title,
                   const obj::unit_stat& in_stat, pet_stat_order in_order, bool in_shows_ability) {
    io_panel.txt_name_->set_text(in_title);
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const bool from_top = in_order == pet_stat_order::from_top;
    if (from_top) io_panel.txt_range_->set_text(words.str_range(in_stat.range));
    io_panel.txt_attack_->set_text(words.str_attack(in_stat.attack()));
    io_panel.txt_defence_->set_text(words.str_defence(in_stat.defence()));
    io_panel.txt_hp_->set_text(words.str_hp(in_stat.hp));
    if (from_top) {
        io_panel.txt_critical_->set_text(words.str_critical(in_stat.critical_ratio()));
        io_panel.txt_attack_speed_->set_text(words.str_attack_speed(in_stat.attack_speed()));
    } else {
        io_panel.txt_attack_speed_->set_text(words.str_attack_speed(in_stat.attack_speed()));
        io_panel.txt_critical_->set_text(words.str_critical(in_stat.critical_ratio()));
        io_panel.txt_range_->set_text(words.str_range(in_stat.range));
    }
    // A pet without an ability shows no line for it; the hidden line keeps its text.
    const bool shows_ability = in_shows_ability && in_pet.ability_data();
    io_panel.txt_ability_->set_visible(shows_ability);
    if (shows_ability)
        io_panel.txt_ability_->set_text(logic::ability::ability_manager::getInstance().str_ability_using_data(
            *in_pet.ability_data(), logic::equipment::equipment_kind::NONE));
    io_panel.pic_->set_pic_using_url("", in_pet.file_path(), true);
}

namespace pet::stat {

// The panels stand on the character screen's slate sheet and the camp's dark land.
stat_normal::stat_normal(const engine::texture_atlas* in_atlas) : pet_stat(in_atlas, PET_STAT_LIGHT) {
    // A pet in a team slot can be replaced from here but never taken out.
    btn_change_ = add_pet_stat_button(this, in_atlas, lang_enum::UNEQUIP2, {}, false);
}

bool stat_normal::set_info(const obj::pet_info* in_info, const obj::pet_data* in_pet, int in_slot_index) {
    reset();
    if (!in_info || !in_pet) return false;
    slot_index_ = in_slot_index;
    pet_index_ = in_pet->index();
    fill_pet_stat(*this, *in_pet, obj::stat_manager::getInstance().str_level_name(in_info->level(), in_pet->name()),
                  in_info->stat(), pet_stat_order::from_top);
    return true;
}

// The panel's pictures, texts and button go first, then what it kept.
void stat_normal::on_dispose() {
    dispose_pet_stat_parts(*this, btn_change_);
    pet_stat::on_dispose();
    pet_index_ = -1;
    slot_index_ = -1;
}

stat_not_using::stat_not_using(const engine::texture_atlas* in_atlas) : pet_stat(in_atlas, PET_STAT_LIGHT) {
    btn_change_ = add_pet_stat_button(this, in_atlas, lang_enum::CHANGE, {this, &stat_not_using::on_change});
}

bool stat_not_using::set_info(const obj::pet_info* in_info, const obj::pet_data* in_pet, int in_slot_index) {
    reset();
    if (!in_info || !in_pet) return false;
    slot_index_ = in_slot_index;
    pet_index_ = in_pet->index();
    fill_pet_stat(*this, *in_pet, obj::stat_manager::getInstance().str_level_name(in_info->level(), in_pet->name()),
                  in_info->stat(), pet_stat_order::from_top);
    return true;
}

// The panel's pictures, texts and button go first, then what it kept.
void stat_not_using::on_dispose() {
    dispose_pet_stat_parts(*this, btn_change_);
    pet_stat::on_dispose();
    pet_index_ = -1;
    slot_index_ = -1;
}

void stat_not_using::on_change() {
    obj::pet_info_manager::getInstance().set_use_pet(slot_index_, pet_index_);
    play_click();
}

stat_not_have::stat_not_have(const engine::texture_atlas* in_atlas)
    : pet_stat(in_atlas, {PET_STAT_LIGHT.line, PET_STAT_LIGHT.ability, ALPHA_IMG}) {
    if (conf::is_debug())
        btn_take_ =
            add_pet_stat_button(this, in_atlas, lang_enum::TAKE2, {this, [this] {
                                                                       obj::pet_manager::getInstance().take(pet_index_);
                                                                       play_click();
                                                                   }});
}

bool stat_not_have::set_info(const obj::pet_data* in_pet) {
    reset();
    if (!in_pet) return false;
    const obj::unit_stat stat = pet_level_one_stat(*in_pet);
    pet_index_ = in_pet->index();
    fill_pet_stat(*this, *in_pet, in_pet->name(), stat, pet_stat_order::from_top);
    return true;
}

// The panel's pictures, texts and button go first, then what it kept.
void stat_not_have::on_dispose() {
    dispose_pet_stat_parts(*this, btn_take_);
    pet_stat::on_dispose();
    pet_index_ = -1;
}

stat::stat(const engine::texture_atlas* in_atlas) {
    engine::rect in_box = layout::sheet();
    kit::take_bottom(in_box, PET_CARD.height + PET_CARD_RAISE, layout::stretched(layout::GAP, theme::MARGIN));
    stat_normal_ = add_child(engine::make<stat_normal>(in_atlas));
    stat_not_using_ = add_child(engine::make<stat_not_using>(in_atlas));
    stat_not_have_ = add_child(engine::make<stat_not_have>(in_atlas));
    // All three in the same place.
    for (engine::display_object* const panel : std::initializer_list<engine::display_object*>{
             stat_normal_.get(), stat_not_using_.get(), stat_not_have_.get()})
        place_pet_stat(panel, in_box);
}

void stat::on_dispose() {
    stat_normal_.dispose_and_reset();
    stat_not_using_.dispose_and_reset();
    stat_not_have_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool stat::refresh(int in_pet_index, int in_slot_index) {
    stat_normal_->hide();
    stat_not_using_->hide();
    stat_not_have_->hide();
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!pet) return false;
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    const obj::pet_info* const owned = pets.get_item(in_pet_index);
    if (!owned) {
        stat_not_have_->show();
        stat_not_have_->set_info(pet);
    } else if (pets.is_using_pet(in_pet_index)) {
        stat_normal_->show();
        stat_normal_->set_info(owned, pet, in_slot_index);
    } else {
        stat_not_using_->show();
        stat_not_using_->set_info(owned, pet, in_slot_index);
    }
    return true;
}

} // namespace pet::stat

} // namespace packbound::contents::character_manage
