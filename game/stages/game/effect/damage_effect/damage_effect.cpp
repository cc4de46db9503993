/*
 * Turns a hit into a miss mark or a damage number floating over its target. Each text starts its
 * tweens in its constructor, before set_pos() gives it an origin, so their callbacks read
 * origin_x_ and origin_y_ afresh on every update. The last tween disposes of the text, so make()
 * does not keep track of it.
 */
#include "game/stages/game/effect/damage_effect/damage_effect.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/obj/buff/buff_enum.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"

namespace packbound::stages {
namespace {

using floating_text::add_number;
using floating_text::fade_away;
using floating_text::jitter;
using floating_text::linear;

constexpr double SWELL_SCALE = 2.5;
constexpr double SWELL_SECONDS = 0.1;
constexpr double SHAKE_SECONDS = 0.15;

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

// For DAMAGE_TYPE_SKILL_DPS the buff type decides, and anything but bleeding gets the POISON
// style. A damage type without a case looks NORMAL.
number_style style_of(const effect_string_request& in_hit) {
    switch (in_hit.damage_type) {
    case obj::unit_enum::DAMAGE_TYPE_CRITICAL: return CRITICAL;
    case obj::unit_enum::DAMAGE_TYPE_SKILL: return SKILL;
    case obj::unit_enum::DAMAGE_TYPE_SKILL_DPS:
        return in_hit.dps_buff_type == obj::buff_enum::TYPE_BLEEDING ? BLEEDING : POISON;
    default: return NORMAL;
    }
}

} // namespace

damage_string_effect::damage_string_effect(int in_damage, int in_damage_type, int in_dps_buff_type) {
    const number_style style =
        style_of({.damage = in_damage, .damage_type = in_damage_type, .dps_buff_type = in_dps_buff_type});
    txt_ = add_number(this, WIDTH, HEIGHT, style.prefix + std::to_string(in_damage), style.size, style.color);
    set_scale(0);
    // While it swells and settles, each update moves the box so that its middle stays where it is at scale 1.
    const auto keep_centred = [this] {
        // At scale 2.5 the box of 200 by 60 is 500 by 150, so its corner moves by (1 - 2.5) / 2 *
        // 200 = -150 in x and -45 in y; at scale 1 both shifts are 0.
        set_position(origin_x_ + (1 - scale_x()) / 2 * WIDTH, origin_y_ + (1 - scale_y()) / 2 * HEIGHT);
    };
    const auto fade = [this] { fade_away(this); };
    const auto settle = [this, keep_centred, fade] {
        linear(this, SWELL_SECONDS).scale(1).on_update({this, keep_centred}).on_complete({this, fade});
    };
    // Runs first, from 0 to 2.5 in 0.1 seconds; settle then brings it back to 1 in another 0.1,
    // and fade follows.
    linear(this, SWELL_SECONDS).scale(SWELL_SCALE).on_update({this, keep_centred}).on_complete({this, settle});
}

damage_miss_effect::damage_miss_effect() {
    img_ = ui_util::init_img(this, image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME),
                             embed_image_ingame_name::damage_miss);
    // The shake rides a tween of the height's scale from 1 to 1, so the picture keeps its size.
    // Across first, then down, so that one seed always shakes alike.
    const auto shake = [this] {
        const double across = jitter();
        // Measured from the origin rather than the current place, so the offsets do not add up and
        // the mark stays within 5 of it.
        set_position(origin_x_ + across, origin_y_ + jitter());
    };
    const auto fade = [this] { fade_away(this); };
    linear(this, SHAKE_SECONDS).scale_y(1).on_update({this, shake}).on_complete({this, fade});
}

bool damage_effect::make(position in_target, const effect_string_request& in_info) {
    // Each text is placed right after it is made, then added over the older ones.
    const double across = jitter();
    const double down = jitter();
    // Zero damage counts as a miss whatever its damage type.
    if (in_info.damage == 0) {
        const engine::ref<damage_miss_effect> mark = engine::make<damage_miss_effect>();
        mark->set_pos(in_target.x() - damage_miss_effect::WIDTH / 2 + across, in_target.y() - 30 + down);
        add_child(mark.get());
        return true;
    }
    const engine::ref<damage_string_effect> number =
        engine::make<damage_string_effect>(in_info.damage, in_info.damage_type, in_info.dps_buff_type);
    // Half the width is taken off because set_pos() wants the left edge: a target at x 300 gives
    // 200 before the jitter, which centres the box over it.
    number->set_pos(in_target.x() - damage_string_effect::WIDTH / 2 + across, in_target.y() - 30 + down);
    add_child(number.get());
    return true;
}

} // namespace packbound::stages
