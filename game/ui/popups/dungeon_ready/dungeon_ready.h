#pragma once

#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/screen.h"

#include <functional>

namespace packbound::ui::popups {

/// One row of the entrance: a way into a mode or a service, with what pressing it takes.
struct entrance {
    enum class offer { free, price, enter };

    std::string picture;
    std::string title;
    std::string desc;
    bool is_locked = false;
    offer kind = offer::enter;
    int pay_type = 0;
    double cost = 0;
    /// Under the price, such as the time until the next free entry.
    std::string note;
    /// Run by the button, and by a touch on the row elsewhere; each gets the row's number.
    void (*press)(int in_index) = nullptr;
    void (*touch)(int in_index) = nullptr;
    int index = 0;
};

/// The entrance of every side mode, behind the hub's dungeon button: the dungeons, the special modes, the infinite
/// bridge's services, the weekday cube dungeons and the key shop, one tab each. It is built anew at every opening.
class dungeon_ready : public popup_with<dungeon_ready_arg> {
public:
    static constexpr int TAB_DUNGEON = 0;
    static constexpr int TAB_SPECIAL_DUNGEON = 1;
    static constexpr int TAB_INFINITE_DUNGEON = 2;
    static constexpr int TAB_CUBE_DUNGEON = 3;
    static constexpr int TAB_SHOP = 4;

    static dungeon_ready_arg sample_arg() { return {TAB_DUNGEON}; }
    /// The rows of a tab, as they stand now.
    static std::vector<entrance> rows_of(int in_tab);

protected:
    void init_contents() override;
    void refresh() override;

private:
    void select(int in_tab);
    void refresh_rows();
    void tick();
    /// Answers the dungeon and bridge tutorials, which look for a control here.
    void on_tutorial_request(int in_state);
    /// The free entry button of that dungeon's row, while it shows one.
    const engine::display_object* enter_button(int in_dungeon) const;

    engine::ref<tab_list_abstract> tabs_;
    engine::ref<engine::text_field> txt_keys_;
    list_view<entrance>* list_ = nullptr;
    timeout_obj ticker_;
};

} // namespace packbound::ui::popups
