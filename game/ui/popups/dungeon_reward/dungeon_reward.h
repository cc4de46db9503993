#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popup/args/dungeon_reward_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

namespace dungeon_reward_tabs {

/// The sheet's three tabs on its "tab_btn" face, 144 apart: the shown one's label cyan, the others' black.
class tab_list : public sub_tab_list {
public:
    static constexpr int TYPE_EQUIPMENT = 0;
    static constexpr int TYPE_ITEM = 1;
    static constexpr int TYPE_MONSTER = 2;
    static constexpr double PITCH = 144;
    static constexpr theme::color COLOR_SELECT = 0x07DEE6;

    tab_list() : sub_tab_list(PITCH, COLOR_SELECT, theme::BLACK) {}
};

/// One of them: disabled while shown, so a second touch does nothing.
using tab_btn = sub_tab_item;

} // namespace dungeon_reward_tabs

/// What a dungeon may give and who guards it: its equipment, its other rewards and its monsters, a tab each.
class dungeon_reward : public popup_with<dungeon_reward_arg> {
public:
    static constexpr int TYPE_EQUIPMENT = dungeon_reward_tabs::tab_list::TYPE_EQUIPMENT;
    static constexpr int TYPE_ITEM = dungeon_reward_tabs::tab_list::TYPE_ITEM;
    static constexpr int TYPE_MONSTER = dungeon_reward_tabs::tab_list::TYPE_MONSTER;

    static dungeon_reward_arg sample_arg() { return {0}; }

protected:
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void refresh() override;
    /// Under the currency bar, as the entrance that opens it.

private:
    void select(int in_type);

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<tab_list_abstract> tabs_;
    list_view<obj::reward_data>* rewards_ = nullptr;
    list_view<obj::unit_index_lv_data>* monsters_ = nullptr;
};

} // namespace packbound::ui::popups
