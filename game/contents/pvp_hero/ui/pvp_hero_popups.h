#pragma once

#include "game/ui/kit.h"
#include "game/ui/popup/args/pvp_hero_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_button.h"
#include "game/ui/widgets/team_picker.h"

namespace packbound {
class decoration;
}
namespace packbound::stages::world::ui::stat {
class stat;
}

namespace packbound::contents::pvp_hero::ui {

/// Lies over the arena while the duel waits in its intro: its one action, the start arrow, begins the fight. A touch on
/// a duellist shows its stats beside it, and a second its duel view.
class pvp_hero_lobby : public popup_with<pvp_hero_lobby_arg> {
public:
    /// The boss lobby's atlas, whose arrival builds this one.
    static constexpr const char* PATH = "popups/boss_dungeon_lobby/";
    static constexpr const char* ANI_NAME_NORMAL = "normal";

    pvp_hero_lobby();

    bool hide(bool in_use_tween = true) override;

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Lets go of its listeners, its arrow, its panel and the selection.
    void on_dispose() override;

private:
    void onTouchStart();

    engine::ref<decoration> deco_start_arrow_;
    engine::ref<stages::world::ui::stat::stat> stat_;
    /// The duellist whose panel is shown, or none.
    ::packbound::ui::team_picker::selection selected_unit_;
};

/// The duel's pause, and its end: go on, or leave for the village, which counts as a loss in a counted fight.
class pvp_hero_pause : public popup_with<pvp_hero_pause_arg> {
protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    /// Lets go of its buttons and its line.
    void on_dispose() override;

private:
    engine::ref<text_button> btn_resume_;
    engine::ref<text_button> btn_exit_;
    engine::ref<engine::text_field> txt_desc_;
};

/// The duel's message: a text, a red note, and the buttons its caller chose.
class pvp_hero_common_popup : public popup_with<pvp_hero_common_popup_arg> {
public:
    /// The kinds of button a record asks for.
    static constexpr unsigned BTN_OK = 0;
    static constexpr unsigned BTN_CANCEL = 1;
    static constexpr unsigned BTN_CONFIRM = 2;

protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    /// Lets go of its buttons and its texts.
    void on_dispose() override;

private:
    std::array<engine::ref<text_button>, 3> btns_;
    /// Shown only when the caller asks.
    engine::ref<engine::button> btn_close_;
    engine::ref<engine::text_field> txt_msg_;
    engine::ref<engine::text_field> txt_msg2_;
};

} // namespace packbound::contents::pvp_hero::ui
