#include "game/contents/shop/goods/shop_goods.h"
#include "game/contents/shop/goods/list/list.h"

#include "game/logic/shop/shop_enum.h"

#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

namespace goods_enum = logic::shop::shop_enum;
// The gold packs' touch area reaches further left than the other lists, past the start of their rows.
constexpr double GOODS_LIST_LEAD = 67;

} // namespace

shop_goods::shop_goods(engine::texture_atlas* in_atlas)
    : remade_shop_part(in_atlas, {.sub_tabs = {{goods_enum::SUB_TAB_GOLD, lang_enum::TXT_GOLD}},
                                  .default_sub_tab = goods_enum::SUB_TAB_GOLD,
                                  .row_height = ROW_HEIGHT,
                                  .row_gap = CLOSE_GAP,
                                  .add_list = add_shop_list_in_place<goods::list::list, goods::list::item>,
                                  .list_lead = GOODS_LIST_LEAD}) {}

} // namespace packbound::contents::shop
