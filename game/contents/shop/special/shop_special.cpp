#include "game/contents/shop/special/shop_special.h"
#include "game/contents/shop/special/list/list.h"

#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

// The three armours never fill more rows than this.
constexpr int SPECIAL_POOL_ROWS = 4;

} // namespace

shop_special::shop_special(engine::texture_atlas* in_atlas)
    : remade_shop_part(in_atlas, {.sub_tabs = {{TAB_TYPE_EQUIPMENT, lang_enum::SPECIAL_EQUIPMENT}},
                                  .default_sub_tab = TAB_TYPE_EQUIPMENT,
                                  .row_height = ARMOR_ROW_HEIGHT,
                                  .row_gap = ROW_GAP,
                                  .add_list = add_shop_list_in_place<special::list::list, special::list::item>,
                                  .pool_rows = SPECIAL_POOL_ROWS}) {}

void shop_special::fill(int in_sub_tab, bool in_keep_offset) {
    main_list()->show();
    remade_shop_part::fill(in_sub_tab, in_keep_offset);
}

} // namespace packbound::contents::shop
