#pragma once

#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/dungeon_reward_arg.h"
#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"
#include "game/ui/popups/help/help_popup.h"
#include "game/ui/screen.h"

namespace packbound::logic::dungeon::data {
class dungeon_data;
} // namespace packbound::logic::dungeon::data

namespace packbound::logic::dungeon::reward {
class dungeon_reward_data;
} // namespace packbound::logic::dungeon::reward

namespace packbound::ui::popups::dungeon_reward {

namespace tab {

/// One of the sheet's tabs: disabled while shown, so a second touch does nothing; its label cyan while shown, black
/// otherwise.
class tab_btn : public sub_tab_item_coloured<0x07DEE6, 0x000000> {
public:
    using sub_tab_item_coloured::sub_tab_item_coloured;
};

/// The sheet's three tabs on its "tab_btn" face, 144 apart; `reset` selects without telling.
class tab_list : public quiet_tab_list<sub_tab_list_of<tab_btn>> {
public:
    static constexpr int TYPE_EQUIPMENT = 0;
    static constexpr int TYPE_ITEM = 1;
    static constexpr int TYPE_MONSTER = 2;

    tab_list() : quiet_tab_list(PITCH) {}

private:
    static constexpr double PITCH = 144;
};

} // namespace tab

namespace list {

/// One reward the dungeon may give, a row of the dungeon reward table: its picture, its name and, for a piece of
/// equipment, what it may roll.
class item : public reward_name_row<const logic::dungeon::reward::dungeon_reward_data*, to_win_stat_lines> {
public:
    static constexpr double WIDTH = 608;
};

/// What one of the tabs says that the dungeon may give, as its rows name them.
class list : public list_view<const logic::dungeon::reward::dungeon_reward_data*> {
public:
    explicit list(const engine::texture_atlas* in_atlas);
    /// The equipment for the equipment tab, every other reward for the item tab, rows made with the atlas; false
    /// when that leaves none.
    bool make(const engine::texture_atlas* in_atlas, int in_type, const logic::dungeon::data::dungeon_data& in_dungeon);
};

} // namespace list

namespace monster {

/// One of the dungeon's monsters, its picture and its name.
class item : public monster_item {
public:
    using monster_item::monster_item;
    /// The monster and its level; only while the row shows one.
    const obj::unit_index_lv_data& data() const { return info(); }
};

/// The dungeon's monsters that the album shows, the boss last.
class list : public monster_list_of<item> {
public:
    explicit list(const engine::rect& in_area);
    /// Lists the monsters of that dungeon, rows made with the atlas; false when it names none.
    bool make(const engine::texture_atlas* in_atlas, const logic::dungeon::data::dungeon_data& in_dungeon);
};

} // namespace monster

/// What a dungeon may give and who guards it: its equipment, its other rewards and its monsters, a tab each.
class dungeon_reward : public popup_with<dungeon_reward_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// The loading circle and the atlas; the sheet is built once the atlas is in.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/boss_dungeon_reward/boss_dungeon_reward");
    }
    void init_contents() override;
    /// An argument without a row keeps the row given before.
    void set_arg(const dungeon_reward_arg& in_arg) override {
        if (in_arg.data) arg_ = in_arg;
    }
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
    void onHide() override;
    /// Stops hearing the tabs and both lists' touches, and lets go of the texts, the close button, the picture, the tab
    /// bar and both lists.
    void on_dispose() override;

private:
    /// Fills the sheet from the dungeon's row: picture, name, description, and the selected tab's page (the first when
    /// none is). False, with nothing filled, when there is no row.
    bool set_info();
    /// Makes and shows the page of that tab, and hides the other list.
    void make_list(int in_type);

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<tab::tab_list> tabs_;
    engine::ref<engine::button> btn_close_;
    list::list* rewards_ = nullptr;
    monster::list* monsters_ = nullptr;
};

} // namespace packbound::ui::popups::dungeon_reward
