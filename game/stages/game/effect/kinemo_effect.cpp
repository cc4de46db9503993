/*
 * Plays one-shot skeleton effects straight into a layer, keeping no list of those in flight.
 * make_kinemo_effect() finds the type's row in PLACEMENTS and hands its skeleton and place to
 * play_skeleton_once(), whose holder is disposed of when the animation ends. The pink flare has no
 * row and goes through make_pink_flare(), which chains two animations.
 */
#include "game/stages/game/effect/kinemo_effect.h"

#include <cstdint>

#include "game/logic/skill/data/skill_data.h"
#include "game/obj/effect/effect_enum.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/sound/sound_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

using namespace obj::effect_enum;

struct placement {
    std::uint32_t type;
    // From the target to the skeleton's origin.
    position offset;
    position scale = {1, 1};
};

// Offsets are added to the target: TYPE_BOMB at (200, 300) puts the origin at (200 - 64, 300 -
// 182) = (136, 118).
constexpr placement PLACEMENTS[] = {
    {TYPE_ATTACK1, {-75, -92}},
    {TYPE_ATTACK2, {-100, -70}},
    {TYPE_CRITICAL, {-60, -70}},
    {TYPE_BOMB, {-64, -182}},
    {TYPE_ATTACK_GUN, {-145, -70}},
    {TYPE_LEVEL_UP, {-80, -100}},
    {TYPE_ATTACK_AKADI, {-130, -70}},
    {TYPE_BOMB_BERSERKER, {-62, -858}},
    {TYPE_BLOOD_SUCKING, {-117, -112}},
    {TYPE_BOMB_SMALL, {-40, -100}, {0.6, 0.6}},
    {TYPE_BOMB_BIG, {-130, -350}, {2, 2}},
};
// A y scale of -1 turns the skeleton upside down about its origin, so the origin moves from 858
// above the target to 942 below it.
constexpr placement MONSTER_BERSERKER_BOMB{TYPE_BOMB_BERSERKER, {-62, 942}, {1, -1}};
constexpr double PINK_FLARE_VOLUME = 4;

// The skeleton king's flare borrows its skill's skeleton, and plays "start" and then "hit".
bool make_pink_flare(engine::container* in_layer, position in_target) {
    const obj::skill_data* const skill = obj::util_skill::get_skill(obj::skill_enum::INDEX_PINK_FLARE_SKELETON_KING);
    if (!skill) return false;
    // With play_after_init off, this callback is what starts the flare. If "start" cannot play, no
    // completion event would follow, so the flare is disposed of here.
    const auto start = [](decoration* in_flare) {
        if (!in_flare->start_ani("start")) return in_flare->dispose();
        sound_manager::getInstance().play_effect(sound_enum::SOUND_SKILL_PINK_FLARE, PINK_FLARE_VOLUME);
    };
    decoration* const flare = deco_util::init_deco(in_layer, obj::skill_enum::make_db_path(skill->obj_filename),
                                                   in_target.x - skill->offset_x, in_target.y - skill->offset_y,
                                                   {.play_after_init = false}, {in_layer, start});
    flare->add_event_listener(decoration::EVENT_ANI_COMPLETE, flare,
                              [](decoration* in_flare, const std::string& in_name) {
                                  // When "start" ends, "hit" begins and the flare stays. When
                                  // "hit" ends the name no longer matches, so the flare goes, as
                                  // it does when "hit" cannot start.
                                  if (in_name != "start" || !in_flare->start_ani("hit")) in_flare->dispose();
                              });
    return true;
}

} // namespace

engine::display_object* play_skeleton_once(engine::container* in_layer, const std::string& in_filename,
                                           position in_place) {
    // The holder carries the place while the skeleton sits at 0, 0 inside it, so a caller can
    // scale the effect through the returned holder.
    engine::sprite* const holder = ui_util::init_sprite(in_layer, in_place.x, in_place.y);
    decoration* const skeleton = deco_util::init_deco(holder, in_filename, 0, 0);
    // One whose file never loads stays, unseen, until the layer goes.
    skeleton->add_event_listener(decoration::EVENT_ANI_COMPLETE, holder, &engine::object::dispose);
    return holder;
}

bool make_kinemo_effect(engine::container* in_layer, const effect_request& in_request) {
    if (in_request.type == TYPE_PINK_FLARE) return make_pink_flare(in_layer, {in_request.x, in_request.y});
    const placement* row = std::find_if(std::begin(PLACEMENTS), std::end(PLACEMENTS),
                                        [&](const placement& in_row) { return in_row.type == in_request.type; });
    if (row == std::end(PLACEMENTS)) return false;
    if (row->type == TYPE_BOMB_BERSERKER && in_request.from_unit_type == obj::unit_enum::UNIT_TYPE_MONSTER)
        row = &MONSTER_BERSERKER_BOMB;
    play_skeleton_once(in_layer, make_db_path(get_armature_name(row->type)),
                       {in_request.x + row->offset.x, in_request.y + row->offset.y})
        ->set_scale(row->scale.x, row->scale.y);
    return true;
}

} // namespace packbound::stages
