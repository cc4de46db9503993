#include "engine/runtime/log.h"
#include "game/handler/device/device_popups.h"
#include "tests/support/journey_test.h"
#include "tools/drive/popup_samples.h"

#include <algorithm>
#include <map>
#include <set>

namespace packbound {
namespace {

// Screens that name no pictures of their own for what the kit draws on them, and why.
const std::map<int, const char*> drawn_by_the_kit = {
    {handler::device::device_popups::POPUP_LEADERBOARDS.value, "the phone's game service draws its own lists"},
    {handler::device::device_popups::POPUP_ACHIEVEMENTS.value, "the phone's game service draws its own lists"},
    {popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW.value,
     "a two-column list of every piece the pick can yield, and its note"},
    {popup_enums::POPUP_CUBE_PICK_OVERVIEW.value,
     "the cubes of that grade and every better one, with name and stat ranges"},
    {popup_enums::POPUP_EVENT.value,
     "the event screen, the tab to open its only argument; its rows are the shop's own"},
    {popup_enums::POPUP_EVENT_LIKE.value, "known only by its id and class"},
    {popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE.value, "known only by its id and class"},
    {popup_enums::POPUP_EVENT_LOGIN_REWARD.value, "known only by its id and class"},
    {popup_enums::POPUP_CARD_PICK_SELECT.value,
     "the offer's cards, each with a take button; no atlas or frame is named for it"},
    {popup_enums::POPUP_CARD_PICK_MULTI.value,
     "the three cards big, each with a take button; no atlas or frame is named for it"},
    {popup_enums::POPUP_CARD_PICK_MULTI_RESULT.value,
     "the drawn cards in a grid with two lines and a confirm button; no atlas or frame is named"},
    {popup_enums::POPUP_REBIRTH_KEEPER_DETAIL.value,
     "the keeper's droppable pieces: picture and lines on the sheet, no frame named"},
    {popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT.value,
     "the ten new pieces under their title and a button to pick ten again; no atlas or frame is named for it"},
};

// Screens still built from the kit's surfaces where they have pictures of their own to draw. The list only shrinks:
// a screen that draws its own pictures fails here until it is taken off.
const std::set<int> still_on_the_kit = {};

// The kit's frames that a screen shows, each once.
std::set<std::string> kit_frames(const std::vector<engine::shown_node>& in_nodes) {
    std::set<std::string> frames;
    for (const engine::shown_node& shown : in_nodes)
        if (shown.description.name.starts_with("kit/")) frames.insert(shown.description.name);
    return frames;
}

std::string joined(const std::set<std::string>& in_names) {
    std::string text;
    for (const std::string& name : in_names) text += (text.empty() ? "" : " ") + name;
    return text;
}

class own_pictures : public journey_test, public testing::WithParamInterface<int> {
protected:
    // The pause shows only in a battle.
    void open_pause() {
        start({.profile = "late", .device = {.screen_height = GetParam()}});
        ASSERT_TRUE(game->battle(0, 5));
        game->run(3);
        ASSERT_TRUE(game->popup(popup_enums::POPUP_PAUSE));
        game->run(1);
        ASSERT_TRUE(game->state().shows(popup_enums::POPUP_PAUSE));
    }
};

// Every screen that opens from the hub of a full save draws its own pictures where it has any.
TEST_P(own_pictures, every_screen_draws_its_own_pictures) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    for (const unsigned id : drive::popup_sample_ids()) {
        if (!game->popup(id)) continue;
        // The pause screens refuse to show outside a battle: nothing of them is on the screen.
        game->run(1);
        if (!game->state().shows(id)) continue;
        SCOPED_TRACE("popup " + std::to_string(id));
        const std::set<std::string> frames = kit_frames(game->nodes());
        const bool allowed = drawn_by_the_kit.contains(id) || still_on_the_kit.contains(id);
        EXPECT_TRUE(frames.empty() || allowed) << "shows the kit's " << joined(frames);
        if (still_on_the_kit.contains(id))
            EXPECT_FALSE(frames.empty()) << "draws its own pictures now: take it off the list";
        game->close(id);
        game->run(1);
        engine::clear_problems();
    }
}

// The pause shows only in a battle, so the walk above never sees it.
TEST_P(own_pictures, the_pause_draws_its_own_pictures_in_a_battle) {
    ASSERT_NO_FATAL_FAILURE(open_pause());
    EXPECT_EQ(joined(kit_frames(game->nodes())), "");
}

// Each switch's icon stands on its face, drawn above it but beside it, and its caption centred under it.
TEST_P(own_pictures, the_pause_captions_stand_under_their_switches) {
    ASSERT_NO_FATAL_FAILURE(open_pause());
    const std::vector<engine::shown_node> shown = game->nodes();
    const std::vector<std::string> icons{"bgm", "effect", "save"};
    int switches = 0;
    for (auto at = shown.begin(); at != shown.end(); ++at) {
        if (at->description.name != "btn2") continue;
        ASSERT_LT(switches, 3);
        const auto icon = at + 1;
        ASSERT_NE(icon, shown.end());
        EXPECT_EQ(icon->description.name, icons[switches]);
        EXPECT_TRUE(at->box.contains(icon->box.center()));
        const auto caption = std::find_if(at + 1, shown.end(), [](const engine::shown_node& in_node) {
            return in_node.description.kind == engine::node_kind::text;
        });
        ASSERT_NE(caption, shown.end());
        EXPECT_NEAR(caption->box.center().x, at->box.center().x, 0.5) << caption->description.text;
        EXPECT_GT(caption->box.y, at->box.y + at->box.height / 2);
        ++switches;
    }
    EXPECT_EQ(switches, 3);
}

INSTANTIATE_TEST_SUITE_P(heights, own_pictures, testing::Values(1024, 1707),
                         [](const testing::TestParamInfo<int>& in_case) { return std::to_string(in_case.param); });

} // namespace
} // namespace packbound
