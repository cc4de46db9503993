#pragma once

#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/popup/args/level_up_arg.h"

namespace packbound::ui::popups::level_up {

namespace tab {

/// A tab of the bar: its picture is its button, with the caption under it.
class tab_btn : public picture_tab_of<tab_btn> {
public:
    /// The caption's colours: a tab not shown, and the tab shown.
    static constexpr theme::color TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr theme::color TXT_COLOR_SELECT = 0x00FFFF;
    /// Enabled or not, the button changes first, then the caption, then the check.
    static constexpr bool CAPTION_BEFORE_CHECK = true;

    /// Its tab id, its picture, the check picture, its caption and the bar that it asks to select it.
    tab_btn(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
            tab_list_abstract* in_owner);
};

/// The popup's three tabs side by side, 123 apart; a tab whose picture or mark is missing is left out, and the next
/// takes its place.
class tab_list : public tab_list_abstract {
public:
    static constexpr int TAB_LEVEL_UP = 0;
    static constexpr int TAB_REBIRTH_PIECE = level_up_arg::TAB_REBIRTH_PIECE;
    static constexpr int TAB_REBIRTH_PIECE_RESET = 2;

    /// Makes its tabs from the atlas.
    explicit tab_list(const engine::texture_atlas* in_atlas);

protected:
    /// Its `reset` marks the tab of that id without the event.
    bool reset_dispatches() const override { return false; }
};

} // namespace tab

} // namespace packbound::ui::popups::level_up
