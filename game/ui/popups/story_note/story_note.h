#pragma once

#include "game/ui/popup/args/story_note_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

/// One note about the game's world: an old sheet with the words laid over it. Any touch closes it.
class story_note : public popup_with<story_note_arg> {
public:
    static constexpr double WIDTH = 654;
    static constexpr double HEIGHT = 822;

    story_note();
    static story_note_arg sample_arg() { return {}; }

    bool hide(bool in_use_tween = true) override;

private:
    void init_contents() override;
    void refresh() override;
    void onHide() override;
};

} // namespace packbound::ui::popups
