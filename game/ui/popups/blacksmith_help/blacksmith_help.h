#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound {
class tab_list_abstract;
namespace ui::common {
class part_abstract;
}
} // namespace packbound

namespace packbound::ui::popups {

/// What the two help screens of the forge share: a header with the smith's picture, a bar of tabs and one part for
/// each tab, in which pages may turn. Outside touches close it.
class blacksmith_help_abstract : public popup_base {
protected:
    struct header {
        const char* icon;
        const char* picture;
        int title;
        int desc;
    };

    void setup() override { make_atlas("popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help"); }
    /// Builds the frame; `make_parts` then adds one part a tab, each filling the room it is given.
    void init_frame(const header& in_header, const std::vector<int>& in_labels);
    virtual void make_parts(const engine::rect& in_room) = 0;
    void add_part(ui::common::part_abstract* in_part);
    void refresh() override;

private:
    void show_part(int in_tab);

    engine::ref<tab_list_abstract> tab_list_;
    std::vector<engine::ref<ui::common::part_abstract>> parts_;
    engine::ref<ui::common::part_abstract> current_part_;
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
class blacksmith_stat_reset_help : public blacksmith_help_abstract {
public:
    enum tab { TYPE_DESC, TYPE_STAT_RESET };

private:
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
};

} // namespace packbound::ui::popups
