/*
 * Turns an object index and its summoner's stats into the matching enemy-side object. The
 * summoner's attack, defence and hp are passed on unscaled, so a change to them belongs in the
 * built types. An index without a case of its own still yields an object, never an empty
 * reference.
 */
#include "game/obj/game_obj/monster/ui/game_obj_factory_monster.h"

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/monster/ui/type/game_obj_monster_bomb.h"
#include "game/obj/game_obj/monster/ui/type/game_obj_monster_types.h"

namespace packbound::obj {

// in_info reaches only the ghost, the small martin and the self-exploding bomb; for the other
// kinds it is dropped here. A kind that starts to need it must have it added to its call as well
// as to its constructor.
engine::ref<game_obj::game_obj> game_obj_factory_monster::make(int in_id, int in_index, int in_summoner_attack,
                                                               int in_summoner_defence, int in_summoner_hp,
                                                               const game_obj_additional_info& in_info) const {
    switch (in_index) {
    // Both towers share one class, so the index must be passed on to tell right from left.
    case game_obj_enum::INDEX_AKADI_OBJ_RIGHT:
    case game_obj_enum::INDEX_AKADI_OBJ_LEFT:
        return engine::make<game_obj_monster_akadi_obj>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                        in_summoner_hp);
    case game_obj_enum::INDEX_GHOST:
        return engine::make<game_obj_monster_ghost>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                    in_summoner_hp, in_info);
    // Each slime has its own class with the index fixed in the type, which is why no index is
    // passed; the skeletons and the bombs work the same way.
    case game_obj_enum::INDEX_SLIME:
        return engine::make<game_obj_monster_slime>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    case game_obj_enum::INDEX_SLIME_RED:
        return engine::make<game_obj_monster_slime_red>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    case game_obj_enum::INDEX_MARTIN_MINI:
        return engine::make<game_obj_monster_martin_mini>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                          in_summoner_hp, in_info);
    case game_obj_enum::INDEX_MARTIN:
        return engine::make<game_obj_monster_martin>(in_id, in_index, in_summoner_attack, in_summoner_defence,
                                                     in_summoner_hp);
    case game_obj_enum::INDEX_SKELETON:
        return engine::make<game_obj_monster_skeleton>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    case game_obj_enum::INDEX_SKELETON_ARCHER:
        return engine::make<game_obj_monster_skeleton_archer>(in_id, in_summoner_attack, in_summoner_defence,
                                                              in_summoner_hp);
    case game_obj_enum::INDEX_BOMB:
        return engine::make<game_obj_monster_bomb>(in_id, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    case game_obj_enum::INDEX_BOMB_AUTO_EXPLODE:
        return engine::make<game_obj_monster_bomb_auto_explode>(in_id, in_summoner_attack, in_summoner_defence,
                                                                in_summoner_hp, in_info);
    // INDEX_GHOST_VARID (9) lands here on purpose of its look: game_obj_monster itself checks for
    // that index. INDEX_JUDICE (12) and unknown numbers become plain objects too.
    default:
        return engine::make<game_obj_monster>(in_id, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp);
    }
}

} // namespace packbound::obj
