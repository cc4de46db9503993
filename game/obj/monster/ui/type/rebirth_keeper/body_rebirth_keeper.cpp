#include "game/obj/monster/ui/type/rebirth_keeper/body_rebirth_keeper.h"

#include "game/logic/dress/dress_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"

namespace packbound::obj {
namespace {

namespace dress_enum = logic::dress::dress_enum;

std::string_view keeper_head(int in_dress_index) {
    switch (in_dress_index) {
    case dress_enum::INDEX_ARMOR_DRAGON: return "h4_r";
    case dress_enum::INDEX_ARMOR_BLOOD: return "h3_r";
    case dress_enum::INDEX_ARMOR_WOOD: return "h2_r";
    default: return {};
    }
}

} // namespace

body_rebirth_keeper::body_rebirth_keeper(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                                         engine::callback<const std::string&> in_on_ani_complete)
    : body_headed(in_set, in_factory, std::move(in_on_ani_complete), keeper_head) {
    reset_equip(&logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data());
    ani_idle();
}

} // namespace packbound::obj
