/*
 * Gives the loading picture's path by passing its relative name through img_path.
 */
#include "game/logic/dungeon/dungeon_enum.h"

#include "game/logic/enums.h"

namespace packbound::logic::dungeon::dungeon_enum {

std::string loading_img_path() { return img_path("full_img/dungeon/loading.jpg"); }

} // namespace packbound::logic::dungeon::dungeon_enum
