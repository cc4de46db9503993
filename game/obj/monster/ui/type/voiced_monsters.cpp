/*
 * Gives four monsters a recurring voice driven by a cooldown timer. A successful reset starts the
 * timer; when it ends, end_cooltime plays the monster's sound and starts it again with a fresh
 * random length from 6 to 10. The beast also plays a sound with its skill animation.
 */
#include "game/obj/monster/ui/type/voiced_monsters.h"

#include "game/logic/util/util.h"
#include "game/sound/sound_enum.h"
#include "game/sound/sound_manager.h"

namespace packbound::obj {
namespace {

constexpr double MIN_SILENCE = 6;
constexpr double MAX_SILENCE = 10;
/// The sound service's own volume.
constexpr double USUAL_VOLUME = 0.7;
constexpr double MIGUEL_VOLUME = 2;

/// The voice comes again after a silence of a new length.
void start_voice_countdown(unit::unit& in_monster) {
    in_monster.add_cooltime(cooltime_enum::TYPE_SOUND, game_util::rand_number(MAX_SILENCE, MIN_SILENCE), false, true);
}

/// The voice's timer has ended: it speaks and waits again. Any other timer is not the voice's.
bool speak(unit::unit& in_monster, int in_type, int in_sound, double in_volume) {
    if (in_type != cooltime_enum::TYPE_SOUND) return false;
    sound_manager::getInstance().play_effect(in_sound, in_volume);
    start_voice_countdown(in_monster);
    return true;
}

} // namespace

bool monster_miguel::reset() {
    // A failed base reset leaves the voice timer unstarted.
    if (!monster::monster::reset()) return false;
    start_voice_countdown(*this);
    return true;
}

bool monster_miguel::end_cooltime(int in_type, int in_id) {
    // The base class sees the ended timer first. If it returns true, the voice is neither played
    // nor restarted, so the chain of timers lives on only while the base leaves TYPE_SOUND
    // unclaimed.
    return monster::monster::end_cooltime(in_type, in_id) ||
           speak(*this, in_type, sound_enum::SOUND_MONSTER_MIGUEL_NORMAL, MIGUEL_VOLUME);
}

bool monster_skeleton::reset() {
    if (!monster::monster::reset()) return false;
    start_voice_countdown(*this);
    return true;
}

bool monster_skeleton::end_cooltime(int in_type, int in_id) {
    return monster::monster::end_cooltime(in_type, in_id) ||
           speak(*this, in_type, sound_enum::SOUND_MONSTER_SKELETON_NORMAL, USUAL_VOLUME);
}

bool monster_beast::reset() {
    if (!monster::monster::reset()) return false;
    start_voice_countdown(*this);
    return true;
}

bool monster_beast::end_cooltime(int in_type, int in_id) {
    return monster::monster::end_cooltime(in_type, in_id) ||
           speak(*this, in_type, sound_enum::SOUND_MONSTER_BEAST_NORMAL, USUAL_VOLUME);
}

bool monster_beast::ani_skill() {
    // The roar depends on the base having started the skill animation, so a refused skill stays
    // silent. It does not touch the voice timer.
    if (!monster::monster::ani_skill()) return false;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_MONSTER_BESAT_SKILL);
    return true;
}

bool monster_brannox::reset() {
    if (!monster::monster::reset()) return false;
    start_voice_countdown(*this);
    return true;
}

bool monster_brannox::end_cooltime(int in_type, int in_id) {
    return monster::monster::end_cooltime(in_type, in_id) ||
           speak(*this, in_type, sound_enum::SOUND_MONSTER_BRANNOX_NORMAL, USUAL_VOLUME);
}

} // namespace packbound::obj
