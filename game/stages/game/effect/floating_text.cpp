#include "game/stages/game/effect/floating_text.h"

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

constexpr double BOX_WIDTH = 200;
constexpr double BOX_HEIGHT = 60;
constexpr double MISS_WIDTH = 81;
constexpr double JITTER = 5;
constexpr double HOLD_SECONDS = 0.2;
constexpr double FADE_SECONDS = 0.8;
constexpr double SWELL_SCALE = 2.5;
constexpr double SWELL_SECONDS = 0.1;
constexpr double SHAKE_SECONDS = 0.15;

struct number_style {
    double size;
    theme::color color;
    const char* prefix = "";
};

constexpr number_style NORMAL{30, 0xFFFFFF};
constexpr number_style CRITICAL{39, 0xFF0000};
constexpr number_style SKILL{39, 0xFFFF00};
constexpr number_style BLEEDING{39, 0xFF0000, "-"};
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

position jittered(position in_place) {
    return {in_place.x + game_util::rand_number(JITTER, -JITTER), in_place.y + game_util::rand_number(JITTER, -JITTER)};
}

auto linear(engine::display_object* in_node, double in_seconds) {
    return engine::tween_to(in_node, in_seconds).ease(engine::easing::linear);
}

engine::callback<> removal(engine::display_object* in_node) { return {in_node, &engine::object::dispose}; }

void fade_away(engine::display_object* in_node) {
    linear(in_node, FADE_SECONDS).delay(HOLD_SECONDS).alpha(0).on_complete(removal(in_node));
}

// Its box is centred on the place, and scales about it.
engine::text_field* add_number(engine::container* in_layer, position in_place, int in_value,
                               const number_style& in_style) {
    const position center = jittered(in_place);
    engine::text_field* const number =
        ui_util::init_text(in_layer, center.x, center.y, BOX_WIDTH, BOX_HEIGHT, in_style.size, in_style.color,
                           font_finder::bitmap_number_bold_font(), text_align::center);
    number->set_pivot(BOX_WIDTH / 2, BOX_HEIGHT / 2);
    number->set_text(in_style.prefix + std::to_string(in_value));
    return number;
}

bool make_miss(engine::container* in_layer, position in_target) {
    const position origin = jittered({in_target.x - MISS_WIDTH / 2, in_target.y - BOX_HEIGHT / 2});
    engine::image* const mark =
        ui_util::init_img(in_layer, image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME),
                          "game/miss", origin.x, origin.y);
    if (!mark) return false;
    const auto shake = [mark, origin] {
        const position place = jittered(origin);
        mark->set_position(place.x, place.y);
    };
    linear(mark, SHAKE_SECONDS).on_update({mark, shake}).on_complete({mark, [mark] { fade_away(mark); }});
    return true;
}

} // namespace

bool make_damage_effect(engine::container* in_layer, const effect_string_request& in_request) {
    const position target{in_request.x, in_request.y};
    if (in_request.damage == 0) return make_miss(in_layer, target);
    engine::text_field* const number = add_number(in_layer, target, in_request.damage, style_of(in_request));
    const auto settle = [number] {
        linear(number, SWELL_SECONDS).scale(1).on_complete({number, [number] { fade_away(number); }});
    };
    number->set_scale(0);
    linear(number, SWELL_SECONDS).scale(SWELL_SCALE).on_complete({number, settle});
    return true;
}

bool make_buff_effect(engine::container* in_layer, const buff_string_request& in_request) {
    engine::text_field* const number = add_number(in_layer, {in_request.x, in_request.y}, in_request.value,
                                                  {static_cast<double>(in_request.size), in_request.color, "+"});
    const auto rise = [number] {
        linear(number, 0.5).delay(HOLD_SECONDS).y(number->y() - 30).alpha(0).on_complete(removal(number));
    };
    number->set_alpha(0);
    linear(number, 0.3).alpha(1).on_complete({number, rise});
    return true;
}

bool gain_item_effect::make(int in_reward_type, int in_amount, position in_src, double in_delay) {
    engine::sprite* const item = ui_util::init_sprite(this, in_src.x, in_src.y);
    engine::image* const icon =
        ui_util::init_img_using_texture(item, obj::get_reward_icon_texture_ingame(in_reward_type));
    if (icon && in_reward_type == obj::reward_enum::TYPE_GOLD) kit::fit(icon, {0, 0, 60, 60});
    if (in_reward_type == obj::reward_enum::TYPE_GOLD_BOX)
        ui_util::init_text(item, -50, 10, 150, 100, NORMAL.size, SKILL.color, font_finder::bitmap_number_font(),
                           text_align::center)
            ->set_text(fill_text("{0}G", in_amount));
    linear(item, 1).delay(in_delay).y(in_src.y - 100).alpha(0.4).on_complete(removal(item));
    return true;
}

} // namespace packbound::stages
