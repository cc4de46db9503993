#pragma once

#include "game/ui/popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help.h"

namespace packbound::ui::popups {

/// The parts of the stat reset's help: each tab is one fixed page, without arrows.
namespace blacksmith_stat_reset_help {

namespace tab {
/// A tab of the help: its label cyan while chosen, black otherwise.
class tab_btn : public help_tab_btn {
public:
    using help_tab_btn::help_tab_btn;
};
/// The help's two tabs, 144 apart.
class tab_list : public quiet_tab_list<help_tab_list<tab_btn>> {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_STAT_RESET = 1;

    using quiet_tab_list::quiet_tab_list;
};
} // namespace tab

/// A tab's one fixed page: no pages to turn, no arrows, no atlas.
class part_abstract : public ui::common::part_base {
protected:
    /// Builds the tab's texts; nothing here.
    void init() override {}

public:
    void show() override { set_visible(true); }
    void hide() override { set_visible(false); }
};

/// What the stat reset is.
namespace desc {
class desc : public part_abstract {
    void init() override;
};
} // namespace desc

/// The two resets.
namespace stat_reset {
class stat_reset : public part_abstract {
    void init() override;
};
} // namespace stat_reset

/// What the two stat resets do.
class blacksmith_stat_reset_help : public blacksmith_help_abstract {
public:
    enum tab {
        TYPE_DESC = ui::popups::blacksmith_stat_reset_help::tab::tab_list::TYPE_DESC,
        TYPE_STAT_RESET = ui::popups::blacksmith_stat_reset_help::tab::tab_list::TYPE_STAT_RESET
    };

private:
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    engine::ref<tab_list_abstract> make_face_tabs(engine::texture* in_face, const std::vector<std::string>& in_labels,
                                                  const tab_label& in_label) const override {
        return engine::make<ui::popups::blacksmith_stat_reset_help::tab::tab_list>(in_face, in_labels, in_label);
    }
};

} // namespace blacksmith_stat_reset_help

} // namespace packbound::ui::popups
