/*
 * Plays the game by weighted chance and watches for a dead end. play() repeats act(), often waits
 * for loading to finish, then notes what the game shows and compares the scene with the last one.
 * The scene and its count outlive a call, so a dead end can build up over several plays.
 */
#include "tools/drive/monkey.h"

#include "engine/runtime/log.h"

namespace packbound::drive {
namespace {

// That many actions without another stage, popup or tutorial mean that touches and the back key lead nowhere.
constexpr int MOST_FRUITLESS_ACTIONS = 600;
constexpr double LONGEST_LOAD_SECONDS = 90;

} // namespace

std::optional<std::string> monkey::play(int in_actions) {
    for (int done = 0; done < in_actions; ++done) {
        act();
        // Mostly it waits for the game to be ready, but an impatient player must do no harm either.
        if (roll() < 0.7 && !game_.run_until([this] { return !game_.state().loading || !game_.state().popups.empty(); },
                                             LONGEST_LOAD_SECONDS))
            return "action " + std::to_string(done) + ": loading for ever on " + game_.state().describe();

        const game_state state = game_.state();
        stages_seen.insert(state.stage);
        popups_seen.insert(state.popups.begin(), state.popups.end());
        // The whole list is inserted after each action; the set drops what it has already.
        problems.insert(engine::problems().begin(), engine::problems().end());
        // exchange() stores the new scene and hands back the old one. Scenes A, A, A, B in a row
        // give counts 0, 1, 2, 0.
        fruitless_ = std::exchange(scene_, state.describe()) == state.describe() ? fruitless_ + 1 : 0;
        if (fruitless_ > MOST_FRUITLESS_ACTIONS) return "action " + std::to_string(done) + ": no way out of " + scene_;
        // A game that asks to quit is started again, so the remaining actions still have something
        // to play.
        if (engine::host::getInstance().exit_requested()) restart();
    }
    return std::nullopt;
}

void monkey::act() {
    // The bounds add up in thousandths: 640 is 64% for controls, 780 leaves 14% for any place, and
    // 922 to 922.5 is a restart in 0.05%. From 950 on only the short run at the end happens.
    const double choice = roll(1000);
    if (choice < 640) {
        game_.tap(some_control());
    } else if (choice < 780) {
        game_.tap(some_place());
    } else if (choice < 860) {
        game_.drag(some_control(), some_place(), roll(0.3));
    } else if (choice < 910) {
        game_.back();
    } else if (choice < 920) {
        game_.deactivate();
        game_.run(roll(1));
        game_.activate();
    } else if (choice < 922) {
        // The flag flips within the call, so it and the server change together.
        game_.set_server_running(is_server_running_ = !is_server_running_);
    } else if (choice < 922.5) {
        restart();
    } else if (choice < 950) {
        game_.run(roll(8));
    }
    game_.run(roll(0.25));
}

void monkey::restart() {
    game_.restart();
    is_server_running_ = true;
}

engine::point monkey::some_place() { return {roll(game_.screen_size().x), roll(game_.screen_size().y)}; }

engine::point monkey::some_control() {
    std::vector<engine::shown_node> controls = game_.nodes();
    const bool wants_button = roll() < 0.6;
    std::erase_if(controls, [=](const engine::shown_node& in_node) {
        return !in_node.touchable || (wants_button && in_node.description.kind != engine::node_kind::button);
    });
    // roll() stays below its limit, so the cast gives a valid index: of 5 controls, 4.99 picks
    // number 4. An empty list has none, hence the random place.
    return controls.empty()
               ? some_place()
               : controls[static_cast<std::size_t>(roll(static_cast<double>(controls.size())))].box.center();
}

} // namespace packbound::drive
