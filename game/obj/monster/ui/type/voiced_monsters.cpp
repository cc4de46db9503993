#include "game/obj/monster/ui/type/voiced_monsters.h"

#include "game/logic/util/util.h"
#include "game/sound/sound_manager.h"

namespace packbound::obj {
namespace {

constexpr double MIN_SILENCE = 6;
constexpr double MAX_SILENCE = 10;

} // namespace

bool monster_voiced::reset() {
    if (!monster::monster::reset()) return false;
    start_countdown();
    return true;
}

void monster_voiced::start_countdown() {
    add_cooltime(cooltime_enum::TYPE_SOUND, game_util::rand_number(MAX_SILENCE, MIN_SILENCE), false, true);
}

bool monster_voiced::end_cooltime(int in_type, int in_id) {
    if (monster::monster::end_cooltime(in_type, in_id)) return true;
    if (in_type != cooltime_enum::TYPE_SOUND) return false;
    sound_manager::getInstance().play_effect(sound_, volume_);
    start_countdown();
    return true;
}

bool monster_beast::ani_skill() {
    if (!monster::monster::ani_skill()) return false;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_MONSTER_BESAT_SKILL);
    return true;
}

} // namespace packbound::obj
