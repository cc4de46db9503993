#pragma once

#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

/// The forge's help screens draw their pictures' marks from the forge's atlas.
class blacksmith_help_abstract : public help_popup_abstract {
protected:
    void setup() override {
        close_clicks_ = false;
        make_atlas("popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help");
    }

    /// Heads the screen on its own panel with its mark, picture, title and line in the forge's heading colour,
    /// over tabs on the forge's tab picture, each at its place.
    void init_forge_frame(const char* in_icon, std::string in_picture, int in_title, int in_desc,
                          const header_places& in_places, const std::vector<int>& in_tabs);
};

/// How reinforcement works, its rules, its titles and the points each attempt earns.
class blacksmith_reinforcement_help : public blacksmith_help_abstract {
public:
    enum tab { TYPE_DESC, TYPE_REINFORCEMENT, TYPE_ACHIEVEMENT, TYPE_POINT };

private:
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
};

/// What the two stat resets do.
/// The parts of the stat reset's help: each tab is one fixed page, without arrows.
namespace stat_reset_help {

class part_abstract : public ui::common::part_abstract {
public:
    void show() override { set_visible(true); }
    void hide() override { set_visible(false); }
};

/// What the stat reset is.
class desc : public part_abstract {
    void init() override;
};

/// The two resets.
class stat_reset : public part_abstract {
    void init() override;
};

} // namespace stat_reset_help

class blacksmith_stat_reset_help : public blacksmith_help_abstract {
public:
    enum tab { TYPE_DESC, TYPE_STAT_RESET };

private:
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
};

} // namespace packbound::ui::popups
