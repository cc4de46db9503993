#include "game/stages/game/effect/floating_text.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/tween/tween.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/util/util.h"
#include "game/obj/buff/buff_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_icons.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"

namespace packbound::stages {
namespace {

constexpr double JITTER = 5;
constexpr double HOLD_SECONDS = 0.2;
constexpr double FADE_SECONDS = 0.8;
constexpr double SWELL_SCALE = 2.5;
constexpr double SWELL_SECONDS = 0.1;
constexpr double SHAKE_SECONDS = 0.15;
constexpr double GOLD_ICON_SIZE = 60;

struct number_style {
    double size;
    theme::color color;
    const char* prefix = "";
};

constexpr number_style NORMAL{30, damage_string_effect::TXT_COLOR_NORMAL};
constexpr number_style CRITICAL{39, damage_string_effect::TXT_COLOR_CRITICAL};
constexpr number_style SKILL{39, damage_string_effect::TXT_COLOR_SKILL};
constexpr number_style BLEEDING{39, damage_string_effect::TXT_COLOR_CRITICAL, "-"};
constexpr number_style POISON{33, 0x0000FF, "-"};

number_style style_of(const effect_string_request& in_hit) {
    switch (in_hit.damage_type) {
    case obj::unit_enum::DAMAGE_TYPE_CRITICAL: return CRITICAL;
    case obj::unit_enum::DAMAGE_TYPE_SKILL: return SKILL;
    case obj::unit_enum::DAMAGE_TYPE_SKILL_DPS:
        return in_hit.dps_buff_type == obj::buff_enum::TYPE_BLEEDING ? BLEEDING : POISON;
    default: return NORMAL;
    }
}

double jitter() { return game_util::rand_number(JITTER, -JITTER); }

auto linear(engine::display_object* in_node, double in_seconds) {
    return engine::tween_to(in_node, in_seconds).ease(engine::easing::linear);
}

engine::callback<> removal(engine::display_object* in_node) { return {in_node, &engine::object::dispose}; }

void fade_away(engine::display_object* in_node) {
    linear(in_node, FADE_SECONDS).delay(HOLD_SECONDS).alpha(0).on_complete(removal(in_node));
}

engine::text_field* add_number(engine::container* in_parent, double in_width, double in_height,
                               const std::string& in_text, double in_size, unsigned in_color) {
    engine::text_field* const number =
        ui_util::init_text(in_parent, 0, 0, in_width, in_height, in_size, in_color,
                           font_finder::bitmap_number_bold_font(), text_align_enum::CENTER);
    number->set_text(in_text);
    return number;
}

} // namespace

damage_string_effect::damage_string_effect(int in_damage, int in_damage_type, int in_dps_buff_type) {
    const number_style style =
        style_of({.damage = in_damage, .damage_type = in_damage_type, .dps_buff_type = in_dps_buff_type});
    txt_ = add_number(this, WIDTH, HEIGHT, style.prefix + std::to_string(in_damage), style.size, style.color);
    // It swells about the middle of its box.
    set_pivot(WIDTH / 2, HEIGHT / 2);
    set_scale(0);
    const auto settle = [this] {
        linear(this, SWELL_SECONDS).scale(1).on_complete({this, [this] { fade_away(this); }});
    };
    linear(this, SWELL_SECONDS).scale(SWELL_SCALE).on_complete({this, settle});
}

damage_miss_effect::damage_miss_effect() {
    img_ = ui_util::init_img(this, image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME),
                             "game/miss");
    linear(this, SHAKE_SECONDS).on_update({this, &damage_miss_effect::shake}).on_complete({this, [this] {
                                                                                               fade_away(this);
                                                                                           }});
}

void damage_miss_effect::shake() { set_position(origin_x_ + jitter(), origin_y_ + jitter()); }

buff_effect_data::buff_effect_data(double in_value, unsigned in_color, int in_size) {
    txt_ = add_number(this, WIDTH, HEIGHT, "+" + std::to_string(engine::to_int(std::floor(in_value))),
                      static_cast<double>(in_size), in_color);
    set_alpha(0);
    const auto rise = [this] { linear(this, 0.5).delay(HOLD_SECONDS).y(y() - 30).alpha(0).on_complete(removal(this)); };
    linear(this, 0.3).alpha(1).on_complete({this, rise});
}

bool damage_effect::make(position in_target, const effect_string_request& in_info) {
    if (in_info.damage == 0) {
        damage_miss_effect* const mark = add_child(engine::make<damage_miss_effect>().get());
        return mark->set_pos(in_target.x - damage_miss_effect::WIDTH / 2 + jitter(), in_target.y - 30 + jitter());
    }
    damage_string_effect* const number =
        add_child(engine::make<damage_string_effect>(in_info.damage, in_info.damage_type, in_info.dps_buff_type).get());
    return number->set_pos(in_target.x - damage_string_effect::WIDTH / 2 + jitter(), in_target.y - 30 + jitter());
}

bool buff_effect::make(position in_target, const buff_string_request& in_info) {
    buff_effect_data* const number =
        add_child(engine::make<buff_effect_data>(in_info.value, in_info.color, in_info.size).get());
    return number->set_pos(in_target.x - buff_effect_data::WIDTH / 2 + jitter(), in_target.y - 30 + jitter());
}

gain_item_effect_data::gain_item_effect_data(int in_reward_type, int in_amount) {
    img_ = ui_util::init_img_using_texture(this, obj::get_reward_icon_texture_ingame(in_reward_type));
    if (img_ && in_reward_type == obj::reward_enum::TYPE_GOLD) {
        img_->set_width(GOLD_ICON_SIZE);
        img_->set_height(GOLD_ICON_SIZE);
    }
    if (in_reward_type == obj::reward_enum::TYPE_GOLD_BOX) {
        txt_ = ui_util::init_text(this, -50, 10, 150, 100, NORMAL.size, SKILL.color, font_finder::bitmap_number_font(),
                                  text_align_enum::CENTER);
        txt_->set_text(fill_text("{0}G", in_amount));
    }
}

bool gain_item_effect::make(int in_reward_type, int in_amount, position in_src, double in_delay) {
    gain_item_effect_data* const item = add_child(engine::make<gain_item_effect_data>(in_reward_type, in_amount).get());
    item->set_position(in_src.x, in_src.y);
    item->set_alpha(1);
    linear(item, 1).delay(in_delay).y(in_src.y - 100).alpha(0.4).on_complete(removal(item));
    return true;
}

} // namespace packbound::stages
