/*
 * Assembles the mode's help popup from a frame and four panels. init_contents describes the header
 * and names the tabs; init_part_vec then makes one panel for each tab through make_part and hands
 * it to the frame. The panels share the popup's atlas, so it must be loaded before they are made.
 */
#include "game/contents/fire_mountain/ui/help/fire_mountain_help.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {
namespace {

// The mode's name, as its help writes it whatever the language.
constexpr const char* FIRE_MOUNTAIN_NAME = "vu v";

} // namespace

void fire_mountain_help::init_contents() {
    // The tab names here, the tab types in init_part_vec and the names in tab_list::init follow
    // one order: the mode, equipment, items, monsters. Change them together, or a tab opens
    // another's panel.
    init_frame({.picture = "overview_img/dungeon/special/2.png",
                .title = FIRE_MOUNTAIN_NAME,
                .desc = "'vu v'에 관한 정보, 장비, 아이템, 몬스터 목록입니다.",
                .is_text_above_picture = true,
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .places = &DUNGEON_HELP_HEADER,
                .has_title_font = true,
                .has_desc_title_font = true},
               std::vector<std::string>{FIRE_MOUNTAIN_NAME, "장비", "아이템", "몬스터"});
}

void fire_mountain_help::init_part_vec() {
    // The placed header hands over the whole panel; the pages keep to their own ground.
    using tab_list = contents::fire_mountain::ui::help::tab::tab_list;
    // A null part is skipped, so a type that make_part doesn't know adds no panel.
    for (const int tab : {tab_list::TYPE_DESC, tab_list::TYPE_EQUIPMENT, tab_list::TYPE_ITEM, tab_list::TYPE_MONSTER})
        if (engine::ref<ui::common::part_abstract> part = make_part(tab)) add_part(part.get());
}

engine::ref<ui::common::part_abstract> fire_mountain_help::make_part(int in_tab) const {
    using namespace contents::fire_mountain::ui::help;
    switch (in_tab) {
    case tab::tab_list::TYPE_DESC: return engine::make<desc::part_desc>(atlas_.get());
    case tab::tab_list::TYPE_EQUIPMENT: return engine::make<part_equipment>(atlas_.get());
    case tab::tab_list::TYPE_ITEM: return engine::make<part_item>(atlas_.get());
    case tab::tab_list::TYPE_MONSTER: return engine::make<monster::part_monster>(atlas_.get());
    default: return {};
    }
}

void fire_mountain_help::onHide() {
    help_popup_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
