// The driver's commands that know the game's stages and records.

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/popup_samples.h"
#include "tools/drive/profiles.h"
#include "tools/drive/side_mode.h"

#include "tools/drive/tutorial_lookup.h"
#include <stdexcept>

namespace packbound::drive {
namespace {

constexpr double LOGIN_LIMIT_SECONDS = 120;
constexpr double WALK_OUT_LIMIT_SECONDS = 15;
constexpr double SETTLE_SECONDS = 5;
constexpr double TUTORIAL_WAIT_SECONDS = 20;
// Long enough for a screen to fade in and for a card to slide into its deck.
constexpr double TUTORIAL_READING_SECONDS = 1.2;
constexpr int MAX_TUTORIAL_TOUCHES = 40;

int current_stage() { return stage_manager::getInstance().current_stage_id(); }

// The act of the side mode's run under way, as that mode counts it.
int current_act(int in_game_type) {
    // The mode object is made for this one question and dropped on return. A game type without a
    // row, such as one that is no side mode, gives act 0.
    const side_mode_row* row = side_mode_of_game_type(in_game_type);
    const std::unique_ptr<side_mode> mode = row ? row->make() : nullptr;
    return mode ? mode->act() : 0;
}

} // namespace

// Reads, for example, "stage 3, tutorial 0, popups 12 40"; with none showing, the text ends at
// "popups".
std::string game_state::describe() const {
    std::string text = "stage " + std::to_string(stage) + ", tutorial " + std::to_string(tutorial) + ", popups";
    for (const int id : popups) text += " " + std::to_string(id);
    return text;
}

// Gathers a snapshot from the game's managers without running a frame, so it shows things as the
// last turn left them. Without a current full set there is no hero to ask, and the level stays 0.
// Online needs both a game set to use the server and a finished login.
game_state driver::state() const {
    const auto& user = logic::user::user_data::getInstance();
    const auto& progress = logic::stage_data::stage_data_manager::getInstance();
    const auto* const hero = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
    return {.stage = current_stage(),
            .popups = popup_lookup::showing_ids(),
            .loading = loading_manager::getInstance().is_loading(),
            .tutorial = static_cast<int>(tutorial::tutorial_manager::getInstance().current_type()),
            .online = conf::use_server() && logic::Session::getInstance().did_login(),
            .gold = user.gold(),
            .ruby = user.ruby(),
            .hero_level = hero ? obj::hero_manager::getInstance().level() : 0,
            .difficulty = progress.current_level(),
            .cleared = progress.last_clear_stage(),
            .game_type = game_manager::getInstance().game_type(),
            .floor = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage(),
            .act = current_act(game_manager::getInstance().game_type()),
            .keys = user.key()};
}

bool driver::has_entered() const { return current_stage() != 0 && current_stage() != stage_enum::ID_LOGIN; }

// When the title screen is already past, the wait ends without a frame and just the settling time
// is run.
bool driver::log_in() {
    if (!run_until([this] { return has_entered(); }, LOGIN_LIMIT_SECONDS)) return false;
    run(SETTLE_SECONDS);
    return true;
}

bool driver::touch_tutorial() {
    const auto& guide = tutorial::tutorial_manager::getInstance();
    // The result is not used: whether the wait ended by the tutorial's end, by a place to touch or
    // by the limit, the lookup below decides.
    run_until(
        [&] {
            return !guide.is_playing(tutorial::tutorial_enum::TYPE_NONE) || drive::tutorial_lookup::awaited_touch();
        },
        TUTORIAL_WAIT_SECONDS);
    // As the calls here use it, is_playing with TYPE_NONE is true while any tutorial runs. The
    // place is asked for after this pause and not kept from the wait, because it may move or
    // vanish while the screen settles.
    if (guide.is_playing(tutorial::tutorial_enum::TYPE_NONE)) run(TUTORIAL_READING_SECONDS);
    const std::optional<engine::rect> place = drive::tutorial_lookup::awaited_touch();
    if (place) tap(place->center());
    return place.has_value();
}

bool driver::follow_tutorial() {
    // Counts successful touches and ends at the first failed one or after 40, so a tutorial that
    // keeps asking for the same touch cannot loop forever. The answer comes from whether a
    // tutorial still runs, not from the count: one that ends on its 40th touch is a success.
    for (int touches = 0; touches < MAX_TUTORIAL_TOUCHES && touch_tutorial();) ++touches;
    return !tutorial::tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE);
}

bool driver::popup(int in_id) { return open_popup_sample(in_id); }

bool driver::close(int in_id) { return popup_manager::getInstance().remove_item(in_id); }

// Outside the hub, or for a level or stage that is not open, it returns false before setting
// anything. The level, the stage and the game type are set before the event that enters the game
// is sent, so its listeners find them in place. True means that the hub was left, not that the
// battle is ready; on a timeout the new settings stay.
bool driver::battle(int in_difficulty, int in_stage) {
    auto& progress = logic::stage_data::stage_data_manager::getInstance();
    if (current_stage() != stage_enum::ID_WORLD || !progress.is_enable_level(in_difficulty) ||
        !progress.check_enable_start2(in_difficulty, in_stage, false))
        return false;
    progress.current_level_set(in_difficulty, false);
    progress.set_current_stage_using_level(in_difficulty, in_stage, false);
    popup_manager::getInstance().hide_all();
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
    return run_until([] { return current_stage() != stage_enum::ID_WORLD; }, WALK_OUT_LIMIT_SECONDS);
}

// Needs a started game, and logs in first so that the profile is written over a loaded user. The
// settling time at the end gives the turns that commit the records before the constructor
// restarts. Either failure throws out of the constructor, and an unknown profile name is noticed
// only after the login.
void driver::write_profile_save() {
    if (!log_in()) throw std::runtime_error("the login did not end");
    if (!write_profile(options_.profile)) throw std::runtime_error("there is no profile " + options_.profile);
    run(SETTLE_SECONDS);
}

} // namespace packbound::drive
