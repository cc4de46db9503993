#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/screen.h"

#include <functional>
#include <optional>
#include <vector>

namespace packbound::ui::popups {

/// One line of an information page: a text and its colour, after a gap.
struct info_line {
    std::string text;
    theme::color color = theme::LIGHT;
    double gap_before = 0;
};

/// A page of an information tab: an optional picture of a reward, lines of text, and pieces of equipment that open
/// their details.
struct info_page {
    std::optional<obj::reward_data> reward;
    std::vector<info_line> lines;
    std::vector<int> pieces;
};

/// A tab of an information popup: pages turned with arrows, or a list of monsters that opens their details.
struct info_tab {
    std::string label;
    std::vector<info_page> pages;
    std::vector<obj::unit_index_lv_data> monsters;
};

/// What one of the ten-act modes tells about itself.
struct act_info_rules {
    std::string title;
    std::string description;
    std::string picture;
    std::vector<info_tab> tabs;
};

/// The information on a ten-act mode: its picture and a line about it over tabs of pages (what it is, what it pays)
/// and of its monsters. Every opening starts on the first tab; a tab keeps its page while the popup is open.
class act_info : public popup_base {
protected:
    explicit act_info(std::function<act_info_rules()> in_rules) : rules_of_(std::move(in_rules)) {}

    void init_contents() override;
    void refresh() override;

private:
    struct tab_view {
        engine::ref<engine::sprite> root;
        std::vector<engine::ref<engine::sprite>> pages;
        int page = 0;
    };

    void select(int in_tab);
    void turn(int in_step);
    void build_page(engine::container* in_parent, const engine::rect& in_box, const info_page& in_page);
    void build_monsters(engine::container* in_parent, const engine::rect& in_box, const info_tab& in_tab);

    std::function<act_info_rules()> rules_of_;
    std::vector<tab_view> views_;
    int shown_ = -1;
    tab_list_abstract* tabs_ = nullptr;
    engine::ref<engine::button> btn_left_;
    engine::ref<engine::button> btn_right_;
};

class boss_dungeon_reward : public act_info {
public:
    boss_dungeon_reward();
};

class fire_mountain_help : public act_info {
public:
    fire_mountain_help();
};

} // namespace packbound::ui::popups
