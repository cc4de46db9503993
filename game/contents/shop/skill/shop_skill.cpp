#include "game/contents/shop/skill/shop_skill.h"
#include "game/contents/shop/skill/list/list.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"

#include "lang_enum.h"

namespace packbound::contents::shop {
shop_skill::shop_skill(engine::texture_atlas* in_atlas)
    : shop_spec_part(in_atlas, {
                                   .sub_tabs = {{0, lang_enum::ATTACK}, {1, lang_enum::SUB}},
                                   .default_sub_tab = 0,
                                   .row_height = ROW_HEIGHT,
                                   .row_gap = CLOSE_GAP,
                                   .add_list = add_shop_list_in_place<skill::list::list, skill::list::item>,
                               }) {}

bool shop_skill::add_event() {
    if (!shop_spec_part::add_event()) return false;
    // A skill taken of the shown type leaves the list, which starts again at the top.
    logic::skill::skill_manager::getInstance().add_event_listener(
        logic::skill::skill_manager::EVENT_TAKE_SKILL, this, [this](int in_index) {
            const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_index);
            if (skill && skill->type() == sub_tab()) fill(sub_tab(), false);
        });
    return true;
}

bool shop_skill::remove_event() {
    if (!shop_spec_part::remove_event()) return false;
    logic::skill::skill_manager::getInstance().remove_event_listeners(this);
    return true;
}

} // namespace packbound::contents::shop
