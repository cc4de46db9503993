#pragma once

#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/contents/character_manage/inventory/wearer.h"
#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/ui/util/scale9_image.h"

namespace packbound::drive {
struct grid_lookup;
}

namespace packbound::contents::character_manage::inventory::inven {

/// Where a bag panel puts its pieces.
struct inven_layout {
    /// The button to the other store, with the counter on it.
    engine::rect change;
    engine::rect tabs;
    engine::rect grid;
};

/// Where an equipment part of the character screen stands its pieces on the sheet, which keeps the shortest screen's
/// sizes on every screen: the piece's panel, the slots' strip beside the change button, and the bag panel's pieces.
struct sheet_places {
    engine::rect info;
    engine::rect strip;
    inven_layout panel;
};
sheet_places equipment_sheet(const engine::texture_atlas* in_atlas);
/// A bag panel's ground reaches this far round its grid's area.
inline constexpr double BACKGROUND_RIM = 4;
/// Puts a panel's tab bar in the middle of its box on the panel.
tab_list_abstract* stand_tab_bar(engine::container* in_panel, engine::ref<type_tab_list> in_bar,
                                 const engine::texture_atlas* in_atlas, const engine::rect& in_box);

/// What a bag panel keeps: its background, counter, change button, tab bar and list, the screen's atlas, and whether
/// it listens.
struct inven_fields {
    explicit inven_fields(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}
    engine::ref<scale9_image> img_list_bg_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::button> btn_change_;
    engine::ref<tab_list_abstract> tab_;
    /// The list with its scrolling.
    engine::ref<item_grid> grid_;
    engine::ref<engine::texture_atlas> atlas_;
    bool did_add_event_ = false;
};

/// A store of items: a tab bar over a grid, a counter, and a button that leads to the other store.
class inven_abstract : public listening_sprite_of<inven_fields> {
    friend struct drive::grid_lookup;

public:
    static constexpr engine::event<> EVENT_CHANGE_MODE{"event_change_mode"};
    /// The panel kinds, which are the equipment part's modes.
    static constexpr int TYPE_EQUIPMENT = 0;
    static constexpr int TYPE_WAREHOUSE = 1;

    /// The unit type chooses the tabs. The part that makes a panel shows it at once, so it is left as made.
    inven_abstract(engine::texture_atlas* in_atlas, int in_unit_type)
        : listening_sprite_of(in_atlas), unit_type_(in_unit_type) {}

protected:
    /// Every panel builds its background, counter, change button and tab bar here; nothing in the base.
    virtual void init(int /*in_unit_type*/) {}

public:
    /// Every panel builds its list and grid here; false in the base and when they exist already.
    virtual bool init_list() { return false; }

protected:
    /// Every panel makes its tab bar here, for the unit type, the chosen tab in that colour; nothing in the base.
    virtual void init_tab(int /*in_unit_type*/, theme::color /*in_select_color*/) {}
    bool add_event() override;
    bool remove_event() override;
    /// A tab was chosen; the base lists it from the top.
    virtual void onTabSelect(int in_type) { make_list_using_info(in_type, false); }

public:
    /// Every panel hands its grids whose slot a second touch on a cell fills; false in the base.
    virtual bool set_unit_info(int /*in_unit_type*/, int /*in_unit_index*/, unsigned /*in_equipment_type*/) {
        return false;
    }

protected:
    /// The button that leads to the other store, darkened while pressed; it sends EVENT_CHANGE_MODE.
    void init_btn_change(const char* in_frame);

public:
    /// Every panel redraws its counter; false in the base.
    virtual bool refresh_count() { return false; }
    /// Every panel redraws the cell of that piece alone; false in the base.
    virtual bool list_refresh(int /*in_inventory_index*/) { return false; }
    /// Every panel selects the cell of that piece without a touch event; false in the base.
    virtual bool list_select(int /*in_inventory_index*/) { return false; }
    /// Every panel clears its grid's selection; false in the base.
    virtual bool list_unselect() { return false; }
    /// Lists the pieces of a type, from the top or from where the grid stood; false without a grid.
    virtual bool make_list_using_info(int in_type, bool in_need_restore_pos) {
        if (!grid_) return false;
        const grid_make_data data{.type = in_type, .need_restore_pos = in_need_restore_pos};
        return grid_->make(atlas_, &data);
    }
    /// The grid, where it stands, and the counter; true.
    virtual bool refresh();
    /// Lists what the selected tab holds; false without a tab bar.
    virtual bool refresh_list(bool in_keep_offset) {
        if (!tab_) return false;
        return make_list_using_info(tab_->select_type(), in_keep_offset);
    }
    /// Selects a tab and lists it from the top.
    /// False without a tab bar.
    virtual bool reset_tab(int in_type) {
        if (!tab_) return false;
        tab_->reset(in_type);
        return true;
    }
    virtual bool show() {
        add_event();
        set_visible(true);
        return true;
    }
    virtual bool hide() {
        remove_event();
        set_visible(false);
        return true;
    }

protected:
    void on_dispose() override;

private:
    friend void build_bag_panel(inven_abstract& in_panel, const struct bag_look& in_look,
                                const inven_layout& in_places);

    int unit_type_;

    void init() final { init(unit_type_); }
};

/// What a bag panel looks like.
struct bag_look {
    const char* background;
    const char* change_frame;
    /// The counter's and the selected tab's colour, and the ground drawn in grey: the duel editor's look.
    std::optional<theme::color> accent = std::nullopt;
    bool is_gray = false;
};

/// A panel's `init` builds its ground, counter, change button and tab bar with it, where its pieces stand: on the
/// character screen's sheet, unless the panel stands elsewhere. The grid waits for `init_list`, which builds it in the
/// same places.
void build_bag_panel(inven_abstract& in_panel, const bag_look& in_look, const inven_layout& in_places);

} // namespace packbound::contents::character_manage::inventory::inven
