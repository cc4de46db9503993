/*
 * Wraps the driver in steps that wait for the game and answer with a gtest result. Most steps run
 * frames until a condition holds or the time is up, and outcome turns a timeout into a message
 * with the stage, the popups and the loading state. Longer steps chain shorter ones and hand back
 * the first failure. start must come first, since the other steps use the driver it makes.
 */
#include "tests/support/journey_test.h"

#include "engine/runtime/log.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace {

constexpr double FADE_SECONDS = 0.7;

// The state is read after the wait has ended, so the message shows where the game got stuck.
testing::AssertionResult outcome(bool in_happened, const packbound::drive::driver& in_game,
                                 const std::string& in_what) {
    if (in_happened) return testing::AssertionSuccess();
    const packbound::drive::game_state state = in_game.state();
    return testing::AssertionFailure() << "waited in vain for " << in_what << " on stage " << state.stage
                                       << " with popups " << testing::PrintToString(state.popups)
                                       << (state.loading ? ", loading" : "");
}

} // namespace

// gtest still counts a failed EXPECT in a fixture's destructor, where an ASSERT could not be used.
journey_test::~journey_test() { EXPECT_EQ(engine::problems(), std::vector<std::string>()); }

void journey_test::start(packbound::drive::options in_options) {
    // The old driver goes before the new one is made; the assignment below would otherwise build
    // the second while the first still lived. A repeated start uses the same data folder, whatever
    // folder the options name.
    game.reset();
    in_options.data_dir = data_dir;
    game = std::make_unique<packbound::drive::driver>(std::move(in_options));
    EXPECT_TRUE(game->log_in());
}

testing::AssertionResult journey_test::press(const std::string& in_text_or_name, double in_limit_seconds) {
    // The tap is part of the condition: each try presses, and the first press that finds its
    // target ends the wait.
    return outcome(game->run_until([&] { return game->press(in_text_or_name); }, in_limit_seconds), *game,
                   in_text_or_name);
}

bool journey_test::tap_emblem(const std::string& in_name) {
    // This looks once and does not wait, so the emblem must already be on the screen.
    const auto found = game->find_all(in_name);
    if (found.empty()) return false;
    game->tap(found.front().box.center());
    game->run(0.2);
    return true;
}

testing::AssertionResult journey_test::await_popup(int in_id, double in_limit_seconds) {
    const bool shows = game->run_until([&] { return game->state().shows(in_id); }, in_limit_seconds);
    // The fade time runs after a timeout too, so a failure describes the state a little after the
    // limit.
    game->run(FADE_SECONDS);
    return outcome(shows, *game, "popup " + std::to_string(in_id));
}

testing::AssertionResult journey_test::open_popup(int in_id, double in_limit_seconds) {
    // A refused popup fails at once instead of using up the time limit.
    if (!game->popup(in_id)) return testing::AssertionFailure() << "popup " << in_id << " was refused";
    return await_popup(in_id, in_limit_seconds);
}

testing::AssertionResult journey_test::open_dungeon_entrance(int in_tab_caption) {
    if (auto door = press("menu/dungeon"); !door) return door;
    // The tab is pressed only once the popup has had its fade time.
    if (auto entrance = await_popup(packbound::popup_enums::POPUP_DUNGEON_READY); !entrance) return entrance;
    if (auto tab = press(packbound::lang_text(in_tab_caption)); !tab) return tab;
    game->run(1);
    return testing::AssertionSuccess();
}

testing::AssertionResult journey_test::await_stage(int in_id, double in_limit_seconds) {
    // The stage can be current while it still loads, so both conditions are needed.
    const auto has_arrived = [&] { return game->state().stage == in_id && !game->state().loading; };
    return outcome(game->run_until(has_arrived, in_limit_seconds), *game, "stage " + std::to_string(in_id));
}

bool journey_test::shows(const std::string& in_text_or_name) const {
    const std::vector<engine::shown_node> nodes = game->nodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
        return in_node.description.text == in_text_or_name || in_node.description.name == in_text_or_name;
    });
}

testing::AssertionResult journey_test::compose_seven_pieces() {
    using namespace packbound;
    constexpr int PIECES = 7;
    const std::string title = lang_text(lang_enum::REBIRTH_PIECE_POINT) + " ";
    // The nodes are read once, before the first tap, so the taps rely on the list keeping its
    // place while pieces are chosen.
    const std::vector<engine::shown_node> nodes = game->nodes();
    int chosen = 0;
    for (const auto& node : nodes) {
        if (chosen == PIECES || !node.description.text.starts_with(title)) continue;
        // A piece is picked by its picture, which stands left of its title.
        const auto picture = std::ranges::find_if(nodes, [&](const engine::shown_node& in_node) {
            // For a title at x 200, the picture's right edge must lie beyond 140 and at most at
            // 200, and the two must overlap in height, which keeps out pictures of other rows.
            return in_node.description.kind == engine::node_kind::image && in_node.box.right() <= node.box.x &&
                   in_node.box.right() > node.box.x - 60 && in_node.box.y < node.box.bottom() &&
                   in_node.box.bottom() > node.box.y;
        });
        if (picture == nodes.end()) return testing::AssertionFailure() << "a piece without its picture";
        game->tap(picture->box.center());
        ++chosen;
    }
    // With fewer than seven titles Compose is not pressed, but the pieces already tapped are not
    // tapped back.
    if (chosen != PIECES) return testing::AssertionFailure() << "only " << chosen << " pieces to choose";
    game->run(0.5);
    return press(lang_text(lang_enum::COMPOSE));
}
