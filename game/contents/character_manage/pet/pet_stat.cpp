#include "game/contents/character_manage/pet/pet_stat.h"

#include "game/logic/ability/ability_manager.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {
namespace {

constexpr double ALPHA_IMG = 0.5;
constexpr engine::rect CARD_PICTURE{8, 14, 185, 175};
constexpr double PADDING = 14;
// The name stands centred above the card, the six stats beside it, the ability below; all in the title font.
constexpr double NAME_HEIGHT = 40;
constexpr double TEXT_SIZE = theme::SIZE_BODY;
constexpr double ABILITY_SIZE = theme::SIZE_SMALL;
constexpr double ABILITY_HEIGHT = 60;
constexpr double BUTTON_WIDTH = 168;
constexpr double BUTTON_CAPTION_SIZE = 30;
constexpr engine::rect BUTTON_GRID{28, 28, 68, 68};
constexpr scale9_image::rim BUTTON_RIM{12, 10, 12, 10};
/// Range, attack, defence, hp, critical and attack speed.
constexpr int STAT_COUNT = 6;

} // namespace

user_pic* add_pet_card(engine::container* in_parent, const engine::texture_atlas* in_atlas) {
    ui_util::init_img(in_parent, in_atlas, "character_bg/type2");
    return kit::add_pic(in_parent, CARD_PICTURE);
}

pet_stat::pet_stat(const engine::texture_atlas* in_atlas, const engine::rect& in_box) {
    // The card's own ground lies under the picture; the lines stand in ink on the sheet, in the middle of the room.
    const double content = NAME_HEIGHT + PET_CARD.height + theme::GRID + ABILITY_HEIGHT;
    const engine::rect box = kit::centered(in_box, in_box.width, std::min(in_box.height, content + 2 * PADDING));
    engine::rect room = box.grown(-PADDING);

    // The button stands at the top right, beside the name and over the free end of the first stat lines.
    const engine::rect button{room.right() - BUTTON_WIDTH, room.y, BUTTON_WIDTH, theme::MIN_TOUCH_SIZE};
    const kit::face face{in_atlas->get_texture("btn_type3"), BUTTON_GRID, BUTTON_RIM};
    btn_ = kit::add_button(this, button, face, "", {this, [this] { action_(); }});
    btn_->text_field()->set_font_size(BUTTON_CAPTION_SIZE);
    txt_name_ = kit::add_text(this, {room.x, room.y, PET_CARD.width, NAME_HEIGHT}, "", theme::BODY.sized(TEXT_SIZE),
                              text_align::center);
    kit::take_top(room, NAME_HEIGHT, 0);
    txt_ability_ = kit::add_text(this, kit::take_bottom(room, ABILITY_HEIGHT, theme::GRID), "",
                                 theme::BODY.colored(theme::TEXT_GOOD).sized(ABILITY_SIZE));

    portrait_ = ui_util::init_sprite(this, room.x, room.y);
    pic_ = add_pet_card(portrait_, in_atlas);
    kit::take_left(room, PET_CARD.width, theme::GAP);
    room.height = PET_CARD.height;
    room.width = button.x - theme::GRID - room.x;
    for (int at = 0; at < STAT_COUNT; ++at)
        txt_stats_.emplace_back(
            kit::add_text(this, kit::row(room, at, STAT_COUNT, 0), "", theme::BODY.sized(TEXT_SIZE), text_align::left));
}

void pet_stat::set_info(const obj::pet_data& in_pet, int in_level, const obj::unit_stat& in_stat,
                        bool in_shows_ability) {
    fill(in_pet, obj::stat_manager::getInstance().str_level_name(in_level, in_pet.name()), in_stat, 1,
         in_shows_ability);
}

void pet_stat::reset() {
    for (engine::text_field* const text : txt_stats_) text->set_text("");
    for (engine::text_field* const text : {txt_name_.get(), txt_ability_.get()}) text->set_text("");
    pic_->reset();
    btn_->set_visible(false);
}

void pet_stat::set_info_not_have(const obj::pet_data& in_pet, bool in_is_faded) {
    obj::unit_stat stat;
    obj::stat_manager::getInstance().refresh_stat(stat, in_pet.base_stat, 1, obj::unit_enum::UNIT_TYPE_PET);
    fill(in_pet, in_pet.name(), stat, in_is_faded ? ALPHA_IMG : 1);
}

void pet_stat::offer(int in_caption_id, engine::callback<> in_action) {
    action_ = std::move(in_action);
    btn_->text_field()->set_text(lang_text(in_caption_id));
    btn_->set_visible(true);
}

void pet_stat::fill(const obj::pet_data& in_pet, const std::string& in_title, const obj::unit_stat& in_stat,
                    double in_alpha, bool in_shows_ability) {
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const std::string lines[STAT_COUNT] = {
        words.str_range(in_stat.range),
        words.str_attack(in_stat.attack()),
        words.str_defence(in_stat.defence()),
        words.str_hp(in_stat.hp),
        words.str_critical(in_stat.critical_ratio()),
        words.str_attack_speed(in_stat.attack_speed()),
    };
    for (int at = 0; at < STAT_COUNT; ++at) txt_stats_[at]->set_text(lines[at]);
    txt_name_->set_text(in_title);
    txt_ability_->set_visible(in_shows_ability);
    txt_ability_->set_text(
        in_shows_ability && in_pet.ability_data
            ? logic::ability::ability_manager::getInstance().str_ability_using_data(*in_pet.ability_data)
            : "");
    pic_->reset();
    pic_->set_pic_using_url("", in_pet.file_path, true);
    portrait_->set_alpha(in_alpha);
    btn_->set_visible(false);
}

} // namespace packbound::contents::character_manage
