/*
 * Turns an object index and its summoner's stats into the matching player-side object. The stats
 * are passed on unscaled, and kinds that share a class are told apart by the index they receive.
 * An index without a case of its own yields a plain game_obj_my, so callers get an object for any
 * number.
 */
#include "game/obj/game_obj/my_team/ui/game_obj_factory_my.h"

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/my_team/ui/type/akadi_obj/game_obj_akadi_obj.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/game_obj_ghost.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_judice.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_martin.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_martin_mini.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_skeleton_archer.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_slime.h"

namespace packbound::obj {

// in_info goes to both ghosts, the slimes, the small martin and the skeleton archer; for the
// tower, the martin, the skeleton, the judice and the default it is dropped here. Extra data for
// one of those needs a change in its call too.
engine::ref<game_obj::game_obj> game_obj_factory_my::make(int in_id, int in_index, int in_summoner_attack,
                                                          int in_summoner_defence, int in_summoner_hp,
                                                          const game_obj_additional_info& in_info) const {
    switch (in_index) {
    // One class covers both towers, and the index passed on keeps right and left apart.
    case game_obj_enum::INDEX_AKADI_OBJ_RIGHT:
    case game_obj_enum::INDEX_AKADI_OBJ_LEFT:
        return engine::make<game_obj_akadi_obj>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                in_summoner_hp);
    case game_obj_enum::INDEX_GHOST:
        return engine::make<game_obj_ghost>(in_id, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp,
                                            in_info);
    // Both slimes are built from one class here and need the index, unlike on the enemy side,
    // where each colour has its own class.
    case game_obj_enum::INDEX_SLIME:
    case game_obj_enum::INDEX_SLIME_RED:
        return engine::make<game_obj_slime>(in_id, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp,
                                            in_info);
    case game_obj_enum::INDEX_MARTIN_MINI:
        return engine::make<game_obj_martin_mini>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                  in_summoner_hp, in_info);
    case game_obj_enum::INDEX_MARTIN:
        return engine::make<game_obj_martin>(in_id, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    case game_obj_enum::INDEX_SKELETON:
        return engine::make<game_obj_my_monster>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                 in_summoner_hp);
    // The archer and the judice are passed no index, as their classes stand for a single kind
    // each.
    case game_obj_enum::INDEX_SKELETON_ARCHER:
        return engine::make<game_obj_skeleton_archer>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp,
                                                      in_info);
    case game_obj_enum::INDEX_GHOST_VARID:
        return engine::make<game_obj_ghost_varid>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                  in_summoner_hp, in_info);
    case game_obj_enum::INDEX_JUDICE:
        return engine::make<game_obj_judice>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    // The two bombs, 10 and 11, have no case on this side: they come out as plain objects that do
    // not explode through bomb_kind.
    default: return engine::make<game_obj_my>(in_id, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    }
}

} // namespace packbound::obj
