// The ten-act modes, entered by the special modes' confirmation as the dungeon entrance's special rows open it.

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/args/dungeon_special_enter_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/modes/act_mode.h"
#include "tools/drive/wayfinder.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

using stages::boss_dungeon::act_mode;
using stages::boss_dungeon::act_stage;

constexpr double ARRIVAL_SECONDS = 60;

// Never returns, so the code after a refused condition may rely on it, such as on a row that is
// not null.
void refuse(const std::string& in_reason) { throw std::runtime_error(in_reason); }

// One player serves every mode of this kind: the act_mode names the entrance row, the stage and
// the popups, and the code here only follows them.
class act_mode_player : public side_mode {
public:
    explicit act_mode_player(const act_mode& in_mode) : mode_(in_mode) {}

    // The index is ignored, as the mode itself already names its single row.
    void enter(driver& in_game, int) override {
        if (in_game.state().stage != stage_enum::ID_WORLD) refuse("not in the hub");
        const auto* const row =
            logic::dungeon_special::data::local_data::getInstance().get_data_using_index(mode_.special_row);
        if (!row) refuse("the mode has no row");
        look_in_at_entrance(in_game, dungeon_ready_arg::TAB_SPECIAL_DUNGEON);
        wayfinder way(in_game);
        popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
                                          dungeon_special_enter_confirm_arg{row});
        way.await_popup(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
        way.press(lang_text(lang_enum::TXT_CONFIRM));
        in_game.run(wayfinder::GLANCE_SECONDS);
        // A confirmation that is still open after the press means the entry was not accepted. It
        // is closed before the refusal, so the next command does not find it in the way.
        if (in_game.state().shows(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM)) {
            in_game.close(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
            refuse("nothing pays for the entry");
        }
        // The gifts of a first visit lie on the field until they are picked up.
        const auto at_lobby = [this] {
            if (stage() && stage()->controller()) stage()->controller()->gain_all_reward();
            return popup_manager::getInstance().is_show(mode_.lobby_popup);
        };
        if (!in_game.run_until(at_lobby, ARRIVAL_SECONDS)) refuse("the mode's lobby did not open");
        way.await_popup(mode_.lobby_popup);
        way.press("start_btn");
    }

    bool is_fighting() const override { return stage() && stage()->brain() && stage()->brain()->is_battle_mode(); }
    // An offer of revival counts as an end just as the result does, so the caller gets control
    // back there.
    bool has_ended() const override {
        const popup_manager& popups = popup_manager::getInstance();
        return popups.is_show(mode_.result_popup) || popups.is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) ||
               popups.is_show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    }
    // With ten acts this turns true at phase 11, once the tenth act is behind the party.
    bool has_won() const override { return cleared() >= logic::boss_dungeon::boss_dungeon_enum::MAX_ACT; }
    // The phase is the act now being played, counted from 1, so phase 4 means three acts cleared.
    // Without a stage or a brain the answer is 0.
    int cleared() const override { return stage() && stage()->brain() ? act_data_of(*stage())->wave_phase - 1 : 0; }
    int act() const override { return stage() && stage()->brain() ? act_data_of(*stage())->wave_phase : 0; }

private:
    // Looked up at every call, because the stage can change between two of them. The cast alone is
    // not enough: modes share the act_stage type, so the stage's id must match as well.
    act_stage* stage() const {
        auto* const current = dynamic_cast<act_stage*>(stage_manager::getInstance().current_stage());
        return current && mode_of(*current).stage_id == mode_.stage_id ? current : nullptr;
    }

    // Held by reference, so the act_mode given to make_act_mode has to outlive the player.
    const act_mode& mode_;
};

} // namespace

std::unique_ptr<side_mode> make_act_mode(const act_mode& in_mode) { return std::make_unique<act_mode_player>(in_mode); }

std::unique_ptr<side_mode> make_boss_dungeon_mode() { return make_act_mode(stages::boss_dungeon::BOSS_DUNGEON); }

} // namespace packbound::drive
