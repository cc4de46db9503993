/*
 * Plays the skeleton king's flare from its skill's skeleton, as two animations in a row.
 * onCompleteLoad() begins the first, onCompleteAni() chains the second, and complete() ends the
 * effect at the finish or as soon as either cannot start.
 */
#include "game/stages/game/effect/kinemo_effect/type/effect_pink_flare.h"

#include "game/logic/skill/data/skill_data.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/sound/sound_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages::game::effect::kinemo_effect::type {
namespace {

constexpr double PINK_FLARE_VOLUME = 4;

} // namespace

effect_pink_flare::effect_pink_flare(position in_pos, kinemo_effect* in_owner)
    : kinemo_effect_data({}, in_owner), temp_pos_(in_pos) {}

void effect_pink_flare::init(const std::string& /*in_armature_name*/) {
    const obj::skill_data* const skill = obj::skill_row(obj::skill_enum::INDEX_PINK_FLARE_SKELETON_KING);
    if (!temp_pos_ || !skill) return;
    deco_ = deco_util::init_deco(this, obj::skill_enum::make_db_path(skill->obj_filename()), skill->obj_filename(), 0,
                                 0, false, 1, 1, "", "", {this, &effect_pink_flare::onCompleteLoad}, -1, false);
    // Skill offsets are subtracted, unlike those in the factory's table, which are added.
    set_position(temp_pos_->x() - skill->offset_x(), temp_pos_->y() - skill->offset_y());
}

void effect_pink_flare::onCompleteLoad(decoration* in_deco) {
    // Comes first so that the base's completion listener is in place before the animation starts.
    kinemo_effect_data::onCompleteLoad(in_deco);
    if (!in_deco->start_ani(ANI_NAME_START)) {
        // No animation means no completion event, so the effect has to end itself here.
        complete();
        return;
    }
    sound_manager::getInstance().play_effect(sound_enum::SOUND_SKILL_PINK_FLARE, PINK_FLARE_VOLUME);
}

void effect_pink_flare::onCompleteAni(decoration* in_deco, const std::string& in_name) {
    // The end of ANI_NAME_START moves on to ANI_NAME_HIT; any other end completes the effect.
    if (in_name != ANI_NAME_START || !in_deco->start_ani(ANI_NAME_HIT)) complete();
}

} // namespace packbound::stages::game::effect::kinemo_effect::type
