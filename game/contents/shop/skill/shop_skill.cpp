#include "game/contents/shop/skill/shop_skill.h"
#include "game/contents/shop/skill/list/list.h"

#include "lang_enum.h"

namespace packbound::contents::shop {
shop_skill::shop_skill(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{0, lang_enum::ATTACK}, {1, lang_enum::SUB}},
                          .default_sub_tab = 0,
                          .row_height = ROW_HEIGHT,
                          .row_gap = CLOSE_GAP,
                          .add_list = add_shop_list<skill::list::list, skill::list::item>,
                          .lists_skills = true,
                          .listens_to = 0}) {}

} // namespace packbound::contents::shop
