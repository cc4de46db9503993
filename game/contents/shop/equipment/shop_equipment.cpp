#include "game/contents/shop/equipment/shop_equipment.h"
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/list/list.h"

#include "game/logic/equipment/equipment_enum.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

using ee = logic::equipment::equipment_enum;
using unknown = part_spec::unknown_sub_tab;

} // namespace

shop_equipment::shop_equipment(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{ee::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                                       {ee::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                                       {ee::TYPE_ACCESSORY, lang_enum::TXT_RING},
                                       {TAB_TYPE_CUBE, lang_enum::CUBE_PICK2, 22}},
                          .default_sub_tab = ee::TYPE_WEAPON,
                          .row_height = ROW_HEIGHT,
                          .row_gap = ROW_GAP,
                          .add_list = add_shop_list<equipment::list::list, equipment::list::item>,
                          .add_cube_list = add_shop_list<equipment::cube_list::list, equipment::cube_list::item>,
                          .has_random_shop = true,
                          .on_unknown = unknown::first,
                          .listens_to = part_spec::to_picks}) {}

} // namespace packbound::contents::shop
