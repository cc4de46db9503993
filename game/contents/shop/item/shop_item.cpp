#include "game/contents/shop/item/shop_item.h"
#include "game/contents/shop/item/list/list.h"

#include "game/obj/item/logic/item_enum.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

using unknown = part_spec::unknown_sub_tab;

} // namespace

shop_item::shop_item(engine::texture_atlas* in_atlas)
    : shop_spec_part(in_atlas, {.sub_tabs = {{obj::item_enum::ITEM_TYPE_NORMAL, lang_enum::TXT_ITEM},
                                             {obj::item_enum::ITEM_TYPE_SPECIAL, lang_enum::SPECIAL_ITEM}},
                                .default_sub_tab = obj::item_enum::ITEM_TYPE_NORMAL,
                                .row_height = ROW_HEIGHT,
                                .row_gap = ROW_GAP,
                                .add_list = add_shop_list_in_place<item::list::list, item::list::item>,
                                .on_unknown = unknown::list}) {}

} // namespace packbound::contents::shop
