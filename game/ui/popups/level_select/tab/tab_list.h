#pragma once

#include "game/ui/common/tab/tab_list.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_select {

namespace tab {

class tab_list;

/// One difficulty's row: its frames, its name and its lines, on one button.
class tab_item : public engine::sprite, public tab_btn_interface {
public:
    tab_item(engine::texture_atlas* in_atlas, int in_level, tab_list* in_owner);

    int level() const { return level_; }
    /// The tab button's kind, which these rows do not have.
    int type() const override { return -1; }
    /// Dims a locked level; its row still takes a touch.
    void refresh();
    /// The selected row's button is disabled, which draws its "select" frame.
    bool select() override;
    bool unselect() override;
    void disable();
    void add_line(int in_text_id);

private:
    const int level_;
    /// The row's frames, unselected and selected.
    engine::texture* tex_normal_ = nullptr;
    engine::texture* tex_select_ = nullptr;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> lines_;
    engine::weak<tab_list> owner_;
};

/// The four difficulties, top to bottom. It tells a choice on itself.
class tab_list : public engine::sprite, public tab_list_interface {
public:
    static constexpr engine::event<int> EVENT_SELECT{"event_select"};
    static constexpr engine::event<int> EVENT_SELECT_FAIL{"event_select_fail"};

    explicit tab_list(engine::texture_atlas* in_atlas);

    /// Selects the row of that level without telling it; a locked level selects nothing.
    void select_using_level(int in_level);
    /// A locked level is refused with EVENT_SELECT_FAIL; an open one is selected, and told with EVENT_SELECT where
    /// `in_need_dispatch` holds, as for a touch, which also clicks.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    bool unselect() override;
    void refresh();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    /// By level.
    std::vector<engine::ref<tab_item>> item_vec_;
    engine::weak<tab_item> selected_;
};

} // namespace tab

} // namespace packbound::ui::popups::level_select
