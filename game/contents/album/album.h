#pragma once

#include <functional>
#include <vector>

#include "game/contents/album/tab/tab_list.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/popup/args/album_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound {
class decoration;
}
namespace packbound::ui::popups {
class noel;
}

namespace packbound::contents::album {

/// One tab of the album: a bar of sub-tabs, if any, over a list of what a table holds.
class album_part_abstract : public part_abstract {
public:
    void init_list() override;
    struct sub_tab {
        int type;
        int caption_id;
        double font_size = 24;
        double caption_y = 14;
    };
    /// The records of a sub-tab, by their table index; none for a tab whose list lists them itself.
    using lister = std::function<std::vector<int>(int in_type)>;

    /// Where a tab's list stands, 768 wide, from the part's top: under its sub-tabs, if any.
    struct place {
        double list_height;
        /// The panel picture "layer" lies behind the list.
        bool has_layer = true;
    };

    album_part_abstract(engine::texture_atlas* in_atlas, place in_place, std::vector<sub_tab> in_sub_tabs,
                        int in_default_type, lister in_lister)
        : part_abstract(in_atlas), place_(in_place), sub_tabs_(std::move(in_sub_tabs)), default_type_(in_default_type),
          lister_(std::move(in_lister)) {}

    /// The sub-tab that the next show opens, once; -1 for the tab's own default.
    void request_sub_tab(int in_type) { requested_type_ = in_type; }

protected:
    /// Makes the list in its area; null when the tab fills lists of its own.
    virtual list_view<int>* make_list_view(const engine::rect& in_room) = 0;
    /// Shows the records of a sub-tab.
    virtual void on_fill(int in_type, std::vector<int> in_records);
    /// The bar of sub-tabs, filled by `init_tab_item`.
    void init_tab();
    /// The tab's sub-tabs, as given at its making.
    virtual void init_tab_item();

    /// The list's scrolling and the sub-tabs are heard only while the part has its list.
    bool add_event() override;
    bool remove_event() override;

private:
    void init() override;
    bool reset() override;
    void fill(int in_type);

    place place_;
    std::vector<sub_tab> sub_tabs_;
    int default_type_;
    lister lister_;
    int requested_type_ = -1;
    engine::ref<sub_tab_list> tabs_;
    engine::ref<list_view<int>> list_;
};

/// The guide's talk panel: a black band at half strength that takes the touches on it; it holds no words.
class noel_talk : public engine::sprite {
public:
    explicit noel_talk(const engine::texture_atlas* in_atlas);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
};

/// The collection book: every kind of equipment, the decks, the pets, the monsters and the story. The guide's reading
/// room stands above the tabs' lists, and the five tabs lie on the desk beneath them; it keeps its size on every
/// screen, over the picture of the character screen.
class album : public popup_with<album_arg> {
public:
    album() : popup_with(true, true, 1) {}

    static album_arg sample_arg() { return {}; }

    /// Kept as `show_info_tab_` and `show_info_sub_tab_`; a show without an argument keeps them.
    void set_arg(const album_arg& in_arg) override;

private:
    void init() override;
    void on_backdrop_loaded(const std::string& in_path, engine::texture* in_picture);
    void init_contents() override;
    void on_dispose() override;
    void init_frame();
    /// The five tabs' parts, made once the frame is complete.
    void build_parts();
    void refresh() override;
    void onHide() override;
    /// Shows the part of a tab, on that sub-tab (-1 its own default); nothing for the tab already shown.
    bool select(int in_tab, int in_sub_tab = -1);
    void on_select_tab(int in_tab) { select(in_tab); }

    engine::ref<tab::tab_list> tab_;
    engine::ref<noel_talk> talk_;
    /// The card keeper, as she stands in her library.
    engine::ref<ui::popups::noel> noel_;
    engine::ref<decoration> book_;
    engine::ref<engine::texture> backdrop_;
    bool waits_for_picture_ = false;
    std::vector<engine::ref<album_part_abstract>> part_vec_;
    engine::ref<album_part_abstract> select_part_;
    /// The tab and sub-tab the opener asked for; -1 for none.
    int show_info_tab_ = -1;
    int show_info_sub_tab_ = -1;
};

} // namespace packbound::contents::album
