#pragma once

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

/// A tab's bar of sub-tabs, held ahead of the atlas, the list and the listening flag; none for a tab without.
struct album_part_fields {
    engine::ref<sub_tab_list> tab_;
};

/// One tab of the album: a bar of sub-tabs, if any, over a list of what a table holds.
class album_part_abstract : protected album_part_fields, public ui::common::list_part {
public:
    /// The album's atlas, lent.
    explicit album_part_abstract(engine::texture_atlas* in_atlas) : list_part(in_atlas) {}

protected:
    /// A tab builds its fixed pictures here, and its bar with `init_tab`; empty in the base.
    void init() override {}

public:
    /// A tab makes its list here, once, where it stands; false in the base.
    bool init_list() override { return false; }

protected:
    /// The bar of sub-tabs, filled by `init_tab_item`.
    void init_tab();
    /// A tab adds its sub-tab buttons here with `add_sub_tab`; empty in the base.
    virtual void init_tab_item() {}
    /// The list's scrolling and the sub-tabs are heard only while the part has its list and shows: the tabs make their
    /// lists without their scrolling, which the first show turns on. Each acts once in a row.
    bool add_event() override;
    bool remove_event() override;

private:
    /// A sub-tab chosen on the bar: its list.
    void on_select_tab(int in_type) { make_list(in_type); }

protected:
    /// Rebuilds the list for a sub-tab; false without a list.
    virtual bool make_list(int /*in_type*/) { return false; }

public:
    /// A tab opens its sub-tab here; false in the base.
    virtual bool reset(int /*in_tab*/) { return false; }
    /// Listening, the sub-tab opened (-1 the tab's own default), then visible.
    void show(int in_tab);
    /// Deaf, then invisible; the list keeps its entries.
    bool hide() override;

protected:
    void on_dispose() override;
};

// What the tabs share in building their parts.

/// The panel picture "layer" behind a tab's bar and list; the tab keeps it and frees it first on disposal.
engine::ref<engine::image> add_layer(engine::container* in_part, const engine::texture_atlas* in_atlas);
/// A sub-tab button on the atlas's "btn_tab"; none without that picture or without a bar.
void add_sub_tab(sub_tab_list* in_bar, const engine::texture_atlas* in_atlas, int in_type, int in_caption_id,
                 double in_font_size = 24, double in_caption_y = 14);
/// The same with a caption already written.
void add_sub_tab(sub_tab_list* in_bar, const engine::texture_atlas* in_atlas, int in_type,
                 const std::string& in_caption, double in_font_size = 24, double in_caption_y = 14);
/// Where a tab's list stands, 768 wide and that high: under the bar, or nearer the top without one.
engine::rect list_room(const sub_tab_list* in_bar, double in_height);
/// Opens the sub-tab through the bar, -1 being the tab's default, and the bar rebuilds the list. False, and nothing
/// listed, without a bar; an id without a button changes nothing.
bool reset_to(sub_tab_list* in_bar, int in_tab, int in_default_type);

/// The guide's talk panel: a black band at half strength that takes the touches on it; it holds no words.
class noel_talk : public engine::sprite {
public:
    explicit noel_talk(const engine::texture_atlas* in_atlas);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    /// The black band.
    engine::ref<engine::image> img_bg_;
};

/// The collection book: every kind of equipment, the decks, the pets, the monsters and the story. The guide's reading
/// room stands above the tabs' lists, and the five tabs lie on the desk beneath them.
class album : public popup_with<album_arg> {
public:
    album() : popup_with(true, true, 1) {}

protected:
    /// Kept as `show_info_tab_` and `show_info_sub_tab_`; a show without an argument keeps them.
    void set_arg(const album_arg& in_arg) override;

private:
    void init() override;
    void on_backdrop_loaded(const std::string& in_path, engine::texture* in_picture);
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    /// Shows the part of a tab, on that sub-tab (-1 its own default); nothing for the tab already shown.
    bool select(int in_tab, int in_sub_tab = -1);
    /// Hides the part shown.
    void unselect();
    /// Marks the tab on the bar without telling, then shows it.
    bool reset(int in_tab, int in_sub_tab);
    void on_select_tab(int in_tab) { select(in_tab); }
    void onHide() override;
    void on_dispose() override;

    engine::ref<tab::tab_list> tab_;
    std::vector<engine::ref<album_part_abstract>> part_vec_;
    engine::ref<album_part_abstract> select_part_;
    /// The tab and sub-tab the opener asked for; -1 for none.
    int show_info_tab_ = -1;
    int show_info_sub_tab_ = -1;
    /// The frame's pictures, the guide with her talk panel and her book, and the close button.
    engine::ref<engine::image> img_bg_top_;
    engine::ref<engine::image> img_bg_mid_;
    engine::ref<engine::image> img_bg_btm_;
    /// The card keeper, as she stands in her library.
    engine::ref<ui::popups::noel> noel_;
    engine::ref<noel_talk> talk_;
    engine::ref<decoration> book_;
    engine::ref<text_button> btn_close_;
};

} // namespace packbound::contents::album
