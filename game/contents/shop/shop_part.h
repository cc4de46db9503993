#pragma once

#include <vector>

#include "engine/runtime/timer.h"

#include "game/contents/shop/shop_row.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/util/scale9_image.h"

namespace packbound::contents::shop {

/// The skill and gold lists set their rows a unit closer than the others.
inline constexpr double CLOSE_GAP = ROW_GAP - 1;

/// What makes one tab of the shop different from the others.
struct part_spec {
    struct sub_tab {
        int type;
        int caption;
        double caption_size = 24;
    };
    /// Without any, the part has no bar and lists its default sub-tab.
    std::vector<sub_tab> sub_tabs;
    /// Shown when the part comes up for the first time without a sub-tab being asked for.
    int default_sub_tab;
    double row_height;
    double row_gap;
    /// Adds the part's list.
    using list_maker = shop_list* (*)(engine::container* in_parent, const engine::rect& in_area,
                                      const list_layout& in_layout, const engine::texture_atlas* in_atlas);
    list_maker add_list;
    /// How far right of its touch area the list's rows start.
    double list_lead = 0;
    /// The rows the list pools, where the tab fixes them; else as many as cover the area and one more.
    int pool_rows = 0;
    /// Where the list stands on the screen's board, under the bar of sub-tabs: the shop's box unless a screen that
    /// borrows the part gives its own.
    engine::rect list_box{40, 196, 599, 692};
};

/// From one sub-tab to the next on the bars of most tabs.
inline constexpr double SUB_TAB_STEP = 182;

/// Adds a tab's bar of sub-tabs, `in_step` apart on the atlas's face `in_face`, over the list box: at the box's left
/// edge, or in its middle when the bar is the wider. Without the face the bar stands empty.
engine::ref<sub_tab_list> add_sub_tab_bar(engine::container* in_parent, engine::texture_atlas* in_atlas,
                                          const std::vector<part_spec::sub_tab>& in_tabs, double in_step,
                                          std::string_view in_face, const engine::rect& in_list_box);
/// The rows of a tab's list: the shop's width, starting `in_lead` in, and `in_pool_rows` pooled where the tab fixes
/// them.
list_layout shop_list_rows(double in_row_height, double in_row_gap, double in_lead = 0, int in_pool_rows = 0);

/// One tab of the shop. The screen makes it with its atlas, has it make its list once, then shows it at a sub-tab (-1:
/// as it was left, or its default the first time) and hides it. Only the shown part listens.
class shop_part_abstract : public ui::common::list_holder {
public:
    explicit shop_part_abstract(engine::texture_atlas* in_atlas) : list_holder(in_atlas) {}

protected:
    /// The part builds its sub-tab bar here, as it is made; nothing here.
    void init() override {}

public:
    /// The part makes its list holder or holders here and sets `list_obj_`; nothing here.
    bool init_list() override { return false; }

protected:
    /// False without a list holder or when the listeners are on already; else the holder's scrolling is heard.
    bool add_event() override;
    bool remove_event() override;

public:
    /// The part marks that sub-tab and builds its list for it; -1 is its default one. Nothing here.
    virtual bool reset(int /*in_sub_tab*/) { return false; }
    /// Turns the listeners on; the first time, or when a sub-tab is asked for, resets the part to it, then makes the
    /// part visible. Shown again with -1, the part is as it was left.
    void show(int in_sub_tab);

protected:
    /// Whether the part's listeners are on.
    bool did_add_event_ = false;

private:
    /// Whether the part has been reset at least once.
    bool did_init_ = false;

    using list_holder::reset;
    bool& event_flag() override { return did_add_event_; }
    /// The part forgets that it was reset once its list and atlas are gone.
    void clear_did_reset() override { did_init_ = false; }
};

/// A tab of the shop drawn from its table of settings: a bar of sub-tabs over one list of offers. Choosing a sub-tab
/// starts its list from the top; a purchase rebuilds or redraws the list where it stands.
class shop_spec_part : public shop_part_abstract {
public:
    /// The list stands in the list box its layout gives, under the bar of sub-tabs.
    shop_spec_part(engine::texture_atlas* in_atlas, part_spec in_spec);

protected:
    /// Builds the part's bar of sub-tabs.
    void init() override;

public:
    /// Makes the part's list; false when it exists already.
    bool init_list() override;

protected:
    /// Besides the base's, the bar's choice.
    bool add_event() override;
    bool remove_event() override;

public:
    /// Shows a sub-tab from the top: -1 is the default one. One that the bar lacks selects nothing and leaves the list
    /// as it was. False for a part with sub-tabs but no bar.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;
    /// Shown as a panel of another screen's tabs: as it was left.
    bool show() override {
        show(-1);
        return true;
    }

protected:
    void on_dispose() override;
    /// -1 before the first.
    int sub_tab() const { return sub_tab_; }
    /// The list that shows now.
    shop_list* list() const { return list_for(sub_tab_); }
    /// Shows a sub-tab's list, from the top or where it stood.
    virtual void fill(int in_sub_tab, bool in_keep_offset);
    /// The list of the sub-tab shown, made again where it stood.
    void remake() { fill(sub_tab(), true); }
    /// The list that shows a sub-tab.
    virtual shop_list* list_for(int /*in_sub_tab*/) const { return list_.get(); }
    /// The part's own list, whichever sub-tab shows.
    shop_list* main_list() const { return list_.get(); }
    /// The area and rows of the part's list.
    engine::rect list_area() const;
    list_layout list_rows() const;

private:
    friend struct shop_part_probe;

    void on_select(int in_sub_tab) { fill(in_sub_tab, false); }

    part_spec spec_;

protected:
    /// The bar of sub-tabs, which a part freeing more of its own frees in its place among them.
    engine::ref<sub_tab_list> tab_;

private:
    engine::ref<shop_list> list_;
    int sub_tab_ = -1;
};

} // namespace packbound::contents::shop
