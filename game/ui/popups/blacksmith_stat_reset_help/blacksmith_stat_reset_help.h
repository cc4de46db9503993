#pragma once

#include "game/ui/popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help.h"

namespace packbound::ui::popups {

/// The parts of the stat reset's help: each tab is one fixed page, without arrows.
namespace blacksmith_stat_reset_help {

namespace tab {
/// A tab of the help: one text button, its label cyan while chosen, black otherwise.
class tab_btn : public help_text_reset_tab_btn {
public:
    tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner);
};
/// The help's two tabs, 144 apart.
class tab_list : public help_text_tab_list {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_STAT_RESET = 1;

    /// Its tabs on the atlas's "tab_btn"; none without it.
    explicit tab_list(engine::texture_atlas* in_atlas);
};
} // namespace tab

/// A tab's one fixed page: no pages to turn, no arrows, no atlas.
class part_abstract : public ui::common::part_base {
protected:
    /// Builds the tab's texts; nothing here.
    void init() override {}

public:
    /// A fixed panel's own: it appears, or goes; true.
    bool show() override { return ui::common::part_base::show(); }
    bool hide() override { return ui::common::part_base::hide(); }

protected:
    /// Its texts go with it.
    void on_dispose() override { ui::common::part_base::on_dispose(); }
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
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<ui::popups::blacksmith_stat_reset_help::tab::tab_list>(atlas_.get());
    }
};

} // namespace blacksmith_stat_reset_help

} // namespace packbound::ui::popups
