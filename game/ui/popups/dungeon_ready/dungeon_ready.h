#pragma once

#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/screen.h"

#include <array>
#include <functional>
#include <optional>

namespace packbound::ui::popups {

class bridge_entrance;

namespace dungeon_ready_tabs {

class tab_list;

/// One tab of the entrance: its own picture is its button, with a white caption and the mark "check" while selected.
/// A press also moves a running tutorial on.
class tab_btn : public icon_tab {
public:
    tab_btn(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_texture, std::string_view in_label,
            tab_list* in_owner, double in_x);
    /// The button's box on the screen, its place added up through its parents; none without the button.
    std::optional<engine::rect> get_btn_rect() const;

protected:
    void onClick() override;
};

/// The entrance's five tabs in a row, 117 apart; a tab whose picture is missing is left out and the next close up.
class tab_list : public tab_list_abstract {
public:
    static constexpr int TAB_DUNGEON = dungeon_ready_arg::TAB_DUNGEON;
    static constexpr int TAB_SPECIAL_DUNGEON = dungeon_ready_arg::TAB_SPECIAL_DUNGEON;
    static constexpr int TAB_INFINITE_DUNGEON = dungeon_ready_arg::TAB_INFINITE_BRIDGE;
    static constexpr int TAB_CUBE_DUNGEON = dungeon_ready_arg::TAB_CUBE_DUNGEON;
    static constexpr int TAB_SHOP = 4;

    explicit tab_list(const engine::texture_atlas* in_atlas);
    /// The box on the screen of that tab's button; none when no tab has the type.
    std::optional<engine::rect> get_btn_rect(int in_type) const;
};

} // namespace dungeon_ready_tabs

/// One row of the entrance: a way into a mode or a service, with what pressing it takes.
struct entrance {
    enum class offer { free, price, enter };

    std::string picture;
    std::string title;
    std::string desc;
    bool is_locked = false;
    /// The picture is as large as the row, and the two lines stand at these boxes on it, from the row's top left;
    /// otherwise the lines stand beside the row's badge.
    bool is_banner = false;
    engine::rect title_box;
    engine::rect desc_box;
    double title_leading = 0;
    /// Shows its price on a greyed button that takes no touches.
    bool is_dimmed = false;
    offer kind = offer::enter;
    int pay_type = 0;
    double cost = 0;
    /// Over the price, such as the time until the next free entry.
    std::string note;
    /// Written in place of the price's amount, for a price that is chosen later.
    std::string amount;
    /// Sizes of the name and of what the row says, where a row has its own; 0 keeps the row's look.
    double title_size = 0;
    double desc_size = 0;
    /// Colours of the two lines, where a row has its own.
    std::optional<theme::color> title_color;
    std::optional<theme::color> desc_color;
    /// A frame of the screen's own atlas, shown in place of the picture.
    const char* icon = nullptr;
    /// Run by the button, and by a touch on the row elsewhere; each gets the row's number.
    void (*press)(int in_index) = nullptr;
    void (*touch)(int in_index) = nullptr;
    int index = 0;
};

/// The entrance of every side mode, behind the hub's dungeon button: the dungeons, the special modes, the infinite
/// bridge's services, the weekday cube dungeons and the key shop, one tab each. It is built anew at every opening.
class dungeon_ready : public popup_with<dungeon_ready_arg> {
public:
    static constexpr int TAB_DUNGEON = dungeon_ready_tabs::tab_list::TAB_DUNGEON;
    static constexpr int TAB_SPECIAL_DUNGEON = dungeon_ready_tabs::tab_list::TAB_SPECIAL_DUNGEON;
    static constexpr int TAB_INFINITE_DUNGEON = dungeon_ready_tabs::tab_list::TAB_INFINITE_DUNGEON;
    static constexpr int TAB_CUBE_DUNGEON = dungeon_ready_tabs::tab_list::TAB_CUBE_DUNGEON;
    static constexpr int TAB_SHOP = dungeon_ready_tabs::tab_list::TAB_SHOP;
    static constexpr int TAB_COUNT = 5;

    static dungeon_ready_arg sample_arg() { return {TAB_DUNGEON}; }

protected:
    void setup() override {
        // Its close button closes in silence.
        close_clicks_ = false;
        make_atlas("popups/dungeon_ready/dungeon_ready");
    }
    void init_contents() override;
    void refresh() override;
    /// Under the currency bar.

private:
    /// The rows of a tab, as they stand now.
    std::vector<entrance> rows_of(int in_tab);
    void select(int in_tab);
    void refresh_rows();
    void refresh_band();
    void refresh_tokens(bool in_shown);
    void on_server_status(bool in_is_online);
    void on_tokens(double in_remain_sec);
    /// Counts the next token's wait down, and asks the server for the token once it is over.
    void tick();
    /// The whole seconds until the next token, while one is owed and the wait runs; else 0.
    int refill_left() const { return is_refilling_ ? refill_sec_ : 0; }
    /// The time until the next token, when one is owed.
    void tell_refill();
    /// Answers the dungeon and bridge tutorials, which look for a control here.
    void on_tutorial_request(int in_state);
    /// The free entry button of that dungeon's row, while it shows one.
    const engine::display_object* enter_button(int in_dungeon) const;

    engine::ref<dungeon_ready_tabs::tab_list> tabs_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<engine::sprite> key_box_;
    engine::ref<engine::text_field> txt_keys_;
    engine::ref<engine::sprite> free_box_;
    engine::ref<engine::text_field> txt_free_;
    engine::ref<engine::sprite> tokens_;
    /// The players that the server counts at the next boss dungeon stage; -1 until it answers.
    int clear_users_ = -1;
    /// The wait that the server last told, counted down here once a second.
    int refill_sec_ = 0;
    bool is_refilling_ = false;
    /// The tokens held and the most there can be, as drawn; -1 while none are.
    std::pair<int, int> shown_tokens_{-1, -1};
    /// Each tab's list, made when the tab is first shown, and the one that shows.
    std::array<list_view<entrance>*, TAB_COUNT> lists_{};
    std::array<bool, TAB_COUNT> is_filled_{};
    list_view<entrance>* list_ = nullptr;
    /// Over the bridge's services, once their list is made, which holds it.
    bridge_entrance* bridge_entrance_ = nullptr;
    /// The weekday dungeons' special rows in the order of their page, once it has been made.
    std::vector<int> cube_order_;
    timeout_obj ticker_;
};

} // namespace packbound::ui::popups
