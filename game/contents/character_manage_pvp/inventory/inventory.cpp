#include "game/contents/character_manage_pvp/inventory/inventory.h"

#include "game/contents/character_manage/layout.h"

namespace packbound::contents::character_manage_pvp::inventory {

inventory::inventory(engine::texture_atlas* in_atlas)
    : character_manage::inventory(TYPE, in_atlas,
                                  {0, 0, character_manage::duel::FRAME.x, character_manage::duel::FRAME.y}, true) {}

engine::ref<character_manage::inven_abstract> inventory::make_bag() const {
    return engine::make<inven::equipment::equipment>(atlas_, panel_layout_);
}

} // namespace packbound::contents::character_manage_pvp::inventory
