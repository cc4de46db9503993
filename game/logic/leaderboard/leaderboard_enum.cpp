/*
 * Picks the iOS or the Google id of a board at each call, so code that submits a score need not
 * know the platform. Wherever is_ios() is false, the Google id is used.
 */
#include "game/logic/leaderboard/leaderboard_enum.h"

#include "game/logic/enums.h"

namespace packbound::logic::leaderboard::leaderboard_enum {

const char* ID_STAGE() { return enums::is_ios() ? ID_STAGE_IOS : ID_STAGE_GOOGLE; }
const char* ID_ATK_TOTAL() { return enums::is_ios() ? ID_ATK_TOTAL_IOS : ID_ATK_TOTAL_GOOGLE; }
const char* ID_DEF_TOTAK() { return enums::is_ios() ? ID_DEF_TOTAK_IOS : ID_DEF_TOTAK_GOOGLE; }
const char* ID_BOSS_DUNGEON() { return enums::is_ios() ? ID_BOSS_DUNGEON_IOS : ID_BOSS_DUNGEON_GOOGLE; }
const char* ID_INFINITE_BRIDGE() { return enums::is_ios() ? ID_INFINITE_BRIDGE_IOS : ID_INFINITE_BRIDGE_GOOGLE; }

} // namespace packbound::logic::leaderboard::leaderboard_enum
