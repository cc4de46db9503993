#pragma once

#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/popup/args/level_up_arg.h"

namespace packbound::ui::popups::level_up {

namespace tab {

/// A tab of the bar: its picture is its button, with the caption under it. It holds its id and its bar ahead of what
/// it shows.
class tab_btn : public picture_tab_of<tab_btn_fields_type_first> {
public:
    /// The caption's colours: a tab not shown, and the tab shown.
    static constexpr theme::color TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr theme::color TXT_COLOR_SELECT = 0x00FFFF;

    /// Its tab id, its picture, the check picture, its caption and the bar that it asks to select it.
    tab_btn(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
            tab_list_abstract* in_owner);

    /// Both answer true.
    bool select() override;
    bool unselect() override;
    /// Enabled: the button takes touches, the caption is white and the check hidden; disabled: the button takes none,
    /// the caption is cyan and the check shows.
    void enabled(bool in_enabled) override;
};

/// The popup's three tabs side by side, 123 apart; a tab whose picture or mark is missing is left out, and the next
/// takes its place.
class tab_list : public tab_list_abstract {
public:
    static constexpr int TAB_LEVEL_UP = 0;
    static constexpr int TAB_REBIRTH_PIECE = level_up_arg::TAB_REBIRTH_PIECE;
    static constexpr int TAB_REBIRTH_PIECE_RESET = 2;

    /// Its `reset` marks the tab of that id without the event.
    explicit tab_list(const engine::texture_atlas* in_atlas);

protected:
    /// Makes its tabs from the atlas.
    void init(const engine::texture_atlas* in_atlas) override;
};

} // namespace tab

} // namespace packbound::ui::popups::level_up
