/*
 * Runs the shop tab that sells skills by type. init makes the bar and init_list the list, while
 * add_event ties the two together: a choice on the bar leads to make_list_for, which rebuilds the
 * list. reset goes through the bar as well, so it fills the list only while the listeners are on.
 */
#include "game/contents/shop/skill/shop_skill.h"
#include "game/contents/shop/skill/list/list.h"

#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/ui/common/list_obj.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

using logic::skill::skill_manager;

const engine::rect LIST_BOX = part_spec{}.list_box;

} // namespace

void shop_skill::init() {
    // The ids 0 and 1 are skill types: skill_offers compares them with each skill's type, so they
    // must match the table.
    tab_ = add_sub_tab_bar(this, atlas_.get(), {{0, lang_enum::ATTACK}, {1, lang_enum::SUB}}, SUB_TAB_STEP,
                           "sub_tab_btn", LIST_BOX);
}

bool shop_skill::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_shop_list_in_place<skill::list::list, skill::list::item>(
        this, LIST_BOX, shop_list_rows(ROW_HEIGHT, CLOSE_GAP), atlas_.get());
    return true;
}

bool shop_skill::add_event() {
    if (!shop_part_abstract::add_event()) return false;
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_skill::make_list_for);
    // A skill taken of the selected type leaves the list, which starts again at the top.
    skill_manager::getInstance().add_event_listener(skill_manager::EVENT_TAKE_SKILL, this, [this](int in_index) {
        const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_index);
        // With type 0 selected, taking a skill of type 1 leaves the list untouched, as does an
        // index that the table lacks.
        if (skill && skill->type() == tab_->select_type()) make_list_for(tab_->select_type());
    });
    return true;
}

bool shop_skill::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    tab_->remove_event_listeners(this);
    skill_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool shop_skill::reset(int in_sub_tab) {
    if (!tab_) return false;
    tab_->reset(in_sub_tab == -1 ? 0 : in_sub_tab);
    return true;
}

void shop_skill::make_list_for(int in_sub_tab) {
    static_cast<shop_list*>(list_obj_.get())->make_sub_tab(atlas_.get(), in_sub_tab, false);
}

void shop_skill::on_dispose() {
    // The listeners go first, since remove_event still reaches the bar through tab_.
    remove_event();
    tab_.dispose_and_reset();
    shop_part_abstract::on_dispose();
}

} // namespace packbound::contents::shop
