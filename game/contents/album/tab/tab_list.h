#pragma once

#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/common/tab/tab_list.h"

namespace packbound::contents::album {

namespace tab {

/// A main tab: its picture is its button, with the caption under it.
class tab_btn : public picture_tab_of<tab_btn> {
public:
    /// The caption's colours: a tab not shown, and the tab shown.
    static constexpr theme::color TXT_COLOR_NORMAL = 0x666666;
    static constexpr theme::color TXT_COLOR_SELECT = 0x00CCCC;
    /// Selected or not, the button changes first, then the check, then the caption.
    static constexpr bool CAPTION_BEFORE_CHECK = false;

    /// Its tab id, its picture, the check picture, its caption and the bar that it asks to select it.
    tab_btn(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
            tab_list_abstract* in_owner);
};

/// The five main tabs in a row, 125 apart, centred on the screen.
class tab_list : public tab_list_abstract {
public:
    static constexpr int TAB_EQUIPMENT = 0;
    static constexpr int TAB_DECK = 1;
    static constexpr int TAB_PET = 2;
    static constexpr int TAB_MONSTER = 3;
    static constexpr int TAB_STORY = 4;

    /// Makes its tabs from the atlas.
    explicit tab_list(const engine::texture_atlas* in_atlas);

protected:
    /// Its `reset` selects the tab of that id without telling.
    bool reset_dispatches() const override { return false; }
};

} // namespace tab

} // namespace packbound::contents::album
