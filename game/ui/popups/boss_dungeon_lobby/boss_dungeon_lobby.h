#pragma once

#include "game/ui/screen.h"
#include "game/ui/widgets/team_picker.h"

#include <vector>

namespace packbound {
class decoration;
}
namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj
namespace packbound::stages::world::ui::stat {
class stat;
}
namespace packbound::stages::world::ui::menu {
class menu_abstract;
}

namespace packbound::ui::popups::boss_dungeon_lobby {

/// What sets the lobbies of the two ten-act modes apart.
struct act_lobby_rules {
    unsigned popup_id;
    /// The question before leaving, and its button; empty for the usual texts.
    const char* exit_question;
    const char* exit_button;
    /// The lobby hears its pet arrows from its building to its end, not only while it shows.
    bool hears_arrows_while_hidden = false;
    /// A showing drops the close on a touch outside only once it hears the field and the team takes touches.
    bool drops_outside_close_last = false;
};

/// The lobbies' widgets, in the order the lobbies hold them: the hub's menus, the two buttons, the reserve marks, the
/// pet arrows and the start arrow.
struct act_lobby_widgets {
    /// The hub's game-service and save menus, as they are there.
    engine::ref<stages::world::ui::menu::menu_abstract> btn_platform_;
    engine::ref<stages::world::ui::menu::menu_abstract> btn_save_;
    engine::ref<engine::button> btn_world_;
    engine::ref<engine::button> btn_inventory_;
    /// One at the foot of each reserve pet's place.
    std::vector<engine::ref<engine::image>> sub_marks_;
    /// Hidden until a pet is selected.
    engine::ref<pet_arrow> pet_arrow_;
    engine::ref<decoration> start_arrow_;
};

/// The same, and then the floor about to be played, for a lobby that tells it.
struct floor_lobby_widgets : act_lobby_widgets {
    engine::ref<engine::text_field> txt_floor_;
};

/// The see-through waiting room over the field before a run: the player touches the hero and the pets to see their
/// stats, opens the character screen, leaves for the hub, or starts the walk with the arrow. Its widgets come first,
/// then the stat panel and the selected unit.
template <class Widgets> class act_lobby : public popup_base, protected Widgets {
public:
    /// Where the lobby's atlas stands, and the start arrow's animation at rest.
    static constexpr const char* PATH = "popups/boss_dungeon_lobby/";
    static constexpr const char* ANI_NAME_NORMAL = "normal";

    explicit act_lobby(const act_lobby_rules& in_rules) : popup_base(true, true, 0), rules_(in_rules) {}

protected:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, std::string(PATH) + "boss_dungeon_lobby");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

protected:
    /// What a mode's lobby adds over the reserve marks, under the stat panel; nothing by default.
    virtual void add_own_texts() {}
    /// Fills them again at each showing.
    virtual void refresh_own_texts() {}
    /// Lets them go, after the two buttons and before the menus.
    virtual void clear_own_texts() {}
    /// Stops hearing the game and the pet arrows, lets go of every widget and forgets the selected unit.
    void on_dispose() override;

private:
    void on_start();
    void on_world();
    void on_inventory();

    engine::ref<stages::world::ui::stat::stat> stat_;
    /// None, the hero or one pet.
    team_picker::selection selected_unit_;
    const act_lobby_rules& rules_;
};

extern template class act_lobby<act_lobby_widgets>;
extern template class act_lobby<floor_lobby_widgets>;

class boss_dungeon_lobby : public act_lobby<floor_lobby_widgets> {
public:
    boss_dungeon_lobby() : act_lobby(RULES) {}

protected:
    /// The row about to be played.
    void add_own_texts() override;
    void refresh_own_texts() override;
    void clear_own_texts() override;
    void onHide() override;

private:
    static const act_lobby_rules RULES;
};

} // namespace packbound::ui::popups::boss_dungeon_lobby
