#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/deck_manage_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"

namespace packbound::stages::world {
class alarm;
}

namespace packbound::ui::popups::deck_manage {

namespace tab {
/// A tab of the deck management: its face, its check mark while chosen, its caption, and a new badge that is made
/// hidden and that nothing shows.
class tab_item : public icon_tab {
public:
    tab_item(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
             std::string_view in_caption, const look& in_look);
    ~tab_item() override;

    /// Whether the badge shows.
    bool is_new() const;
    /// Changes nothing: the badge stays as it is.
    bool refresh_new(bool in_is_new);

protected:
    /// The badge goes above the face, the mark and the caption.
    void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_caption) override;

private:
    double width_;
    engine::ref<stages::world::alarm> alarm_;
};

/// The deck shop's tab and the owned decks', side by side; `reset` marks a tab without the bar's event.
class tab_list : public shop_inventory_tab_list {
public:
    explicit tab_list(const engine::texture_atlas* in_atlas) : shop_inventory_tab_list(in_atlas) {}

    /// Also clears the new flag of the tab chosen when that flag is set and its badge shows.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    /// Hands the flag to the tab; clears the deck manager's flag of that tab when it is the one chosen and new.
    bool refresh_new(int in_tab, bool in_is_new);

protected:
    bool reset_dispatches() const override { return false; }
};
} // namespace tab

/// What the deck screen holds, in this order: the tab it was asked for (-1 for none), the two parts by tab, the part
/// shown, the tab bar, and its close button.
struct deck_manage_fields {
    int temp_tab_index_ = -1;
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    engine::ref<ui::common::part_base> select_part_;
    engine::ref<tab_list_abstract> tab_;
    engine::ref<engine::button> btn_close_;
};

/// The deck shop and the owned decks, on two tabs.
class deck_manage : public popup_taking<deck_manage_arg, tabbed_popup_of<deck_manage_fields>> {
public:
    deck_manage();

    /// Opens its own tab in place of the tabbed screens' first one.
    bool show(popup_arg in_arg = {}) override;
    /// Also stops hearing the deck manager.
    bool hide(bool in_use_tween = true) override;

protected:
    /// The asked tab is kept, and nothing else of the argument; a show without an argument keeps it.
    void set_arg(const deck_manage_arg& in_arg) override { temp_tab_index_ = in_arg.tab; }

private:
    /// The loading circle and the atlas; the panel is built once the atlas is in.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/deck_manage/deck_manage");
    }
    void init_contents() override;
    bool refresh_pos(double in_offset_x, double in_offset_y) override;
    void onHide() override;
    /// A caller without a wish passes -1.
    int first_tab() const override { return temp_tab_index_ == -1 ? tab::tab_list::TYPE_SHOP : temp_tab_index_; }
    engine::ref<tab_list_abstract> make_face_tab_list(std::vector<face_tab_place> in_places,
                                                      face_tab_maker in_make) const override {
        return engine::make<face_tab_list<tab::tab_list>>(atlas_.get(), std::move(in_places), std::move(in_make));
    }
    engine::ref<tab_btn_abstract> make_face_tab(int in_type, const engine::rect& in_box, std::string_view in_caption,
                                                const icon_tab::look& in_look) const override {
        return engine::make<tab::tab_item>(in_type, atlas_.get(), in_box, in_caption, in_look);
    }
    /// Frees the close button, the parts and the tabs, and forgets the tab it was asked for, before the base's steps.
    void on_dispose() override;
    /// A deck became owned: the part on show lists its decks again.
    void on_take();
    /// Hands the two new flags to their tabs; no badge shows them, and the flag of the tab on show is cleared.
    void refresh_new();
};

} // namespace packbound::ui::popups::deck_manage
