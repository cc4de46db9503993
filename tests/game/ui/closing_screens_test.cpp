/*
 * Opens two card screens through the manager, then shows each again on the instance itself, first
 * with no argument and then with one that leaves nothing to draw, comparing each answer with what
 * the manager reports.
 */
#include "game/ui/popup/args/card_big_list_arg.h"
#include "game/ui/popup/args/card_pick_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/game_test.h"
#include "tools/drive/popup_lookup.h"

#include <functional>
#include <optional>
#include <vector>

namespace packbound {
namespace {

using closing_screens = game_test;

// A screen that finds nothing to draw in a later show closes within that show, which answers false; with something to
// draw it answers true and stays.
TEST_F(closing_screens, a_show_that_closes_the_screen_answers_false) {
    popup_manager& popups = popup_manager::getInstance();
    struct screen_case {
        unsigned id;
        std::function<void()> open;
        // Calls the screen directly, because the manager's show answers true even when the screen
        // closes within it.
        std::function<bool(ui::popup::vexel::popup&)> show_again_with_nothing;
    };
    // The lambdas below capture both records by reference and pass their addresses, so these must
    // outlive the table.
    const card_big_list_arg no_list{std::nullopt, -1};
    const card_pick_arg no_card{-1, false, false};
    const std::vector<screen_case> cases{
        {popup_enums::POPUP_CARD_BIG_LIST,
         [&] {
             // An empty list still keeps the screen up; only the absent list in no_list closes it.
             popups.show(popup_enums::POPUP_CARD_BIG_LIST, card_big_list_arg{std::vector<int>{}, -1});
         },
         [&](ui::popup::vexel::popup& in_screen) { return in_screen.show(&no_list); }},
        {popup_enums::POPUP_CARD_PICK,
         [&] {
             popups.show(popup_enums::POPUP_CARD_PICK, card_pick_arg{0, false, false});
         },
         [&](ui::popup::vexel::popup& in_screen) { return in_screen.show(&no_card); }},
    };
    for (const screen_case& each : cases) {
        SCOPED_TRACE(each.id);
        each.open();
        run(1);
        ui::popup::vexel::popup* const screen = drive::popup_lookup::get_popup(each.id);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(popups.is_show(each.id));
        EXPECT_TRUE(screen->show());
        EXPECT_TRUE(popups.is_show(each.id));
        // Closing may drop the manager's hold on the screen in the middle of show, so this
        // reference keeps the object alive until the call returns.
        const engine::ref<ui::popup::vexel::popup> kept(screen);
        EXPECT_FALSE(each.show_again_with_nothing(*screen));
        EXPECT_FALSE(popups.is_show(each.id));
    }
}

} // namespace
} // namespace packbound
