#pragma once

#include "engine/runtime/timer.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/screen.h"

#include <array>
#include <functional>
#include <optional>

// The entrance's package: its tabs, its five pages with their lists and rows, and the popup.
namespace packbound::ui::popups::dungeon_ready {

namespace infinite_dungeon {
class entrance;
namespace slot {
class slot_abstract;
} // namespace slot
} // namespace infinite_dungeon

namespace tab {

class tab_list;

/// One tab of the entrance: its own picture is its button, with a white caption and the mark "check" while selected.
/// A press also moves a running tutorial on.
class tab_btn : public icon_tab {
public:
    tab_btn(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_texture, std::string_view in_label,
            tab_list* in_owner);
    /// The button's box on the screen, its place added up through its parents; none without the button.
    std::optional<engine::rect> get_btn_rect() const;

protected:
    void onClick() override;
};

/// The entrance's five tabs in a row, 117 apart; a tab whose picture is missing is left out and the next close up.
class tab_list : public atlas_tab_list {
public:
    static constexpr int TAB_DUNGEON = dungeon_ready_arg::TAB_DUNGEON;
    static constexpr int TAB_SPECIAL_DUNGEON = dungeon_ready_arg::TAB_SPECIAL_DUNGEON;
    static constexpr int TAB_INFINITE_DUNGEON = dungeon_ready_arg::TAB_INFINITE_BRIDGE;
    static constexpr int TAB_CUBE_DUNGEON = dungeon_ready_arg::TAB_CUBE_DUNGEON;
    static constexpr int TAB_SHOP = 4;

    explicit tab_list(const engine::texture_atlas* in_atlas);
    /// The box on the screen of that tab's button; none when no tab has the type.
    std::optional<engine::rect> get_btn_rect(int in_type) const;

protected:
    /// Makes its tabs from the atlas.
    void init(const engine::texture_atlas* in_atlas) override;
};

} // namespace tab

/// What one row of the entrance shows: a way into a mode or a service, with what pressing it takes.
struct entrance_info {
    enum class offer { free, price, enter };

    std::string picture;
    std::string title;
    std::string desc;
    bool is_locked = false;
    /// Where a dungeon's two lines stand on its picture, from the row's top left.
    engine::rect title_box;
    engine::rect desc_box;
    offer kind = offer::enter;
    int pay_type = 0;
    double cost = 0;
    /// Over the price, such as the time until the next free entry.
    std::string note;
    /// Run by the button, and by a touch on the row elsewhere; each gets the row's number.
    void (*press)(int in_index) = nullptr;
    void (*touch)(int in_index) = nullptr;
    int index = 0;
};

/// The player's keys, on the box "dungeon/key_bg" of the entrance's atlas.
class key_info : public engine::sprite {
public:
    explicit key_info(const engine::texture_atlas* in_atlas);
    bool refresh();

private:
    engine::ref<engine::text_field> txt_count_;
};

namespace special_dungeon {

namespace cooltime {

/// One entry token: empty, or filled while the server holds that entry.
class cooltime : public engine::sprite {
public:
    /// A new token shows the empty look; its picture takes touches, so that they reach the page.
    explicit cooltime(const engine::texture_atlas* in_atlas);
    /// Both false without a picture or the look.
    bool set_empty();
    bool set_fill();

private:
    bool set_look(std::string_view in_frame);

    const engine::texture_atlas* atlas_;
    engine::weak<engine::image> img_;
};

} // namespace cooltime

/// The entry tokens in one line, made anew at every refresh.
class cooltime_list : public engine::sprite {
public:
    /// One token for each entry the server can hold, the ones it holds now filled, from the atlas's looks; no
    /// tokens while the atlas lacks either look. True.
    bool refresh(const engine::texture_atlas* in_atlas);
};

} // namespace special_dungeon

/// A page of the entrance, one for each tab, with what it offers written at its top left.
class dungeon_ready_part_abstract : public ui::common::part_abstract {
public:
    using part_abstract::part_abstract;

    bool init_text(std::string_view in_text);

protected:
    /// Frees the description, then what the page base holds.
    void on_dispose() override;
    /// The popup stands each page under the tab bar before the page makes its list, so the list's touch box is
    /// measured where it stays.
    bool remeasures_on_show() const override { return false; }

    engine::ref<engine::text_field> txt_desc_;
};

namespace dungeon {

namespace list {
class list;
class item;
} // namespace list

/// The five-act dungeons, with the free entries of the day.
class dungeon : public dungeon_ready_part_abstract {
public:
    explicit dungeon(engine::texture_atlas* in_atlas) : dungeon_ready_part_abstract(in_atlas) {}

protected:
    void init() override;

public:
    bool init_list() override;

protected:
    bool make_list() override;
    /// Later showings set the rows' buttons again.
    bool reset() override;

public:
    bool show() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    /// Frees the second line, the free entries and the key box, then what the page base holds.
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<engine::text_field> txt_free_count_;
    engine::ref<key_info> key_info_;
};

} // namespace dungeon

namespace special_dungeon {

namespace list {
class list;
class item;
} // namespace list

/// The boss dungeon, and the entry tokens that the special modes share, counted down to the next.
class special_dungeon : public dungeon_ready_part_abstract {
public:
    explicit special_dungeon(engine::texture_atlas* in_atlas) : dungeon_ready_part_abstract(in_atlas) {}

protected:
    void init() override;

public:
    bool init_list() override;

protected:
    bool make_list() override;
    /// Later showings set the buttons again, with the time as it stands.
    bool reset() override;

public:
    bool show() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    /// The countdown ends with the page.
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<key_info> key_info_;
    engine::ref<cooltime_list> cooltime_;
    /// Ticks every second while a countdown runs; 0 while none does.
    engine::timer_id cooltime_timer_ = 0;
    /// Seconds until the next token; -1 while no countdown runs.
    double remain_cooltime_ = -1;
};

} // namespace special_dungeon

namespace infinite_dungeon {

/// The bridge's entrance and its three services, which need no keys.
class infinite_dungeon : public dungeon_ready_part_abstract {
public:
    explicit infinite_dungeon(engine::texture_atlas* in_atlas) : dungeon_ready_part_abstract(in_atlas) {}

protected:
    void init() override;
    /// Without a list, `init_list` and `make_list` stay the base's and answer false.
    bool reset() override;
    /// On the base's flag, without the base's steps: it has no list for the base to wire.
    bool add_event() override;
    bool remove_event() override;
    /// Frees the count line and the four slots, then what the page base holds.
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_desc_count_;
    /// The entrance, then moving to floor 1, choosing a floor and reserving one, top to bottom.
    entrance* entrance_ = nullptr;
    slot::slot_abstract* slot_move_1f_ = nullptr;
    slot::slot_abstract* slot_move_select_ = nullptr;
    slot::slot_abstract* slot_floor_reserve_ = nullptr;
};

} // namespace infinite_dungeon

namespace cube_dungeon {

namespace list {
class list;
class item;
} // namespace list

/// The weekday dungeons, today's free ones first.
class cube_dungeon : public dungeon_ready_part_abstract {
public:
    explicit cube_dungeon(engine::texture_atlas* in_atlas) : dungeon_ready_part_abstract(in_atlas) {}

protected:
    void init() override;

public:
    bool init_list() override;

protected:
    bool make_list() override;
    /// Later showings set the rows' buttons again.
    bool reset() override;

public:
    bool show() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    /// Frees the second line, the free entries and the key box, then what the page base holds.
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<engine::text_field> txt_free_count_;
    engine::ref<key_info> key_info_;
};

} // namespace cube_dungeon

namespace shop {

namespace list {
class list;
class item;
} // namespace list

/// Keys for rubies.
class shop : public dungeon_ready_part_abstract {
public:
    explicit shop(engine::texture_atlas* in_atlas) : dungeon_ready_part_abstract(in_atlas) {}

protected:
    void init() override;

public:
    bool init_list() override;

protected:
    bool make_list() override;
    /// Built once; the offers do not change.
    bool reset() override;

public:
    bool show() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    /// Frees the key box, then what the page base holds.
    void on_dispose() override;

private:
    engine::ref<key_info> key_info_;
};

} // namespace shop

/// The entrance of every side mode, behind the hub's dungeon button: the dungeons, the special modes, the infinite
/// bridge's services, the weekday cube dungeons and the key shop, one tab and one page each. It is built anew at
/// every opening.
class dungeon_ready : public popup_with<dungeon_ready_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void set_arg(const dungeon_ready_arg& in_arg) override {
        popup_with::set_arg(in_arg);
        show_type_ = in_arg.tab;
    }
    void init() override {
        // Its close button closes in silence.
        close_clicks_ = false;
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/dungeon_ready/dungeon_ready");
    }
    void init_contents() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
    /// Its close button takes the guard, then hides.
    bool claims_close_before_sound() const override { return true; }
    void onHide() override;
    void on_dispose() override;

private:
    void select(int in_tab);
    /// Answers the bridge tutorial, which looks for the bridge's tab.
    void on_tutorial_request(int in_state);

    engine::ref<engine::button> btn_close_;
    engine::ref<tab::tab_list> tab_;
    /// The pages in tab order, and the one that shows.
    std::vector<engine::ref<dungeon_ready_part_abstract>> part_vec_;
    dungeon_ready_part_abstract* select_part_ = nullptr;
    /// The tab that the last showing with an argument asked for; -1 before any, which opens the first.
    int show_type_ = -1;
};

} // namespace packbound::ui::popups::dungeon_ready
