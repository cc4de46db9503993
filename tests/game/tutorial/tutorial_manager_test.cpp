#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log_data.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/logic/type/type_abstract.h"
#include "tests/support/game_test.h"
#include "tools/drive/tutorial_lookup.h"

namespace packbound::tutorial {
namespace {

class tutorial_manager_test : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        manager().add_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, listener_.get(),
                                     [this](int in_state) { requests_.push_back(in_state); });
    }

    static tutorial_manager& manager() { return tutorial_manager::getInstance(); }

    // The card tutorial loaded, with its next step asked for two seconds later and still waiting.
    static testing::AssertionResult card_take_with_a_step_waiting() {
        if (!manager().start(tutorial_enum::TYPE_CARD_TAKE)) return testing::AssertionFailure() << "not started";
        run(1);
        if (!manager().next_step(2000)) return testing::AssertionFailure() << "no step asked for";
        return testing::AssertionSuccess();
    }

    // The requests that the screens were sent.
    std::vector<int> requests_;
    engine::ref<engine::object> listener_ = engine::make<engine::object>();
};

TEST_F(tutorial_manager_test, starts_one_unrecorded_type_at_a_time_and_steps_only_once_loaded) {
    EXPECT_FALSE(manager().start(tutorial_enum::TYPE_NONE));
    // A recorded flag with no steps of its own never raises an overlay, which would have nothing to show.
    EXPECT_FALSE(manager().start(tutorial_enum::TYPE_REVIEW));
    EXPECT_FALSE(manager().is_playing(tutorial_enum::TYPE_NONE));
    tutorial_data_manager::getInstance().push_data(tutorial_enum::TYPE_PET_TAKE, true, true);
    EXPECT_FALSE(manager().start(tutorial_enum::TYPE_PET_TAKE));

    ASSERT_TRUE(manager().start(tutorial_enum::TYPE_DECK_TAKE));
    EXPECT_FALSE(manager().start(tutorial_enum::TYPE_CARD_TAKE));
    EXPECT_TRUE(manager().is_playing(tutorial_enum::TYPE_NONE));
    EXPECT_TRUE(manager().is_playing(tutorial_enum::TYPE_DECK_TAKE));
    EXPECT_FALSE(manager().is_playing(tutorial_enum::TYPE_CARD_TAKE));
    // Recorded from its first step, so a closed game never offers it again.
    EXPECT_FALSE(manager().next_step());
    run(1);
    EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_DECK_TAKE));

    // The count goes on at once, the step shows after the delay.
    ASSERT_TRUE(manager().next_step(2000));
    EXPECT_EQ(manager().current_step(), 1u);
    run(1.9);
    EXPECT_TRUE(requests_.empty());
    run(0.2);
    EXPECT_EQ(requests_, std::vector{int{tutorial_enum::STATE_DETAIL_BTN_FIND}});
    EXPECT_TRUE(manager().end());
    EXPECT_FALSE(manager().is_playing(tutorial_enum::TYPE_NONE));
    EXPECT_FALSE(manager().end());
}

TEST_F(tutorial_manager_test, an_end_drops_the_step_still_waiting) {
    ASSERT_TRUE(card_take_with_a_step_waiting());
    EXPECT_TRUE(manager().end());
    run(3);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(manager().current_step(), 0u);
    EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_CARD_TAKE));
}

// A later step shown at once must not be covered by an earlier one that was still waiting, and a tutorial skipped
// while it loads leaves no loading circle behind.
TEST_F(tutorial_manager_test, a_step_shown_at_once_drops_the_one_still_waiting_and_an_early_skip_ends_the_loading) {
    ASSERT_TRUE(card_take_with_a_step_waiting());
    ASSERT_TRUE(manager().next_step());
    run(3);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(manager().current_step(), 2u);
    EXPECT_TRUE(manager().end());

    ASSERT_TRUE(manager().start(tutorial_enum::TYPE_PET_TAKE));
    EXPECT_TRUE(loading_manager::getInstance().is_show_circle());
    EXPECT_TRUE(manager().end());
    run(1);
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());
}

TEST_F(tutorial_manager_test, a_pointing_step_waits_for_its_place_and_then_takes_the_touch_there_only) {
    ASSERT_TRUE(manager().start(tutorial_enum::TYPE_DECK_TAKE));
    run(1);
    // The opening words take a touch anywhere on the screen.
    ASSERT_TRUE(drive::tutorial_lookup::awaited_touch());
    EXPECT_EQ(drive::tutorial_lookup::awaited_touch()->width, enums::WIDTH());

    // No screen answered the request: the pointing step has nothing to cut and waits.
    ASSERT_TRUE(manager().show(type_deck_take::STEP_DETAIL_BTN_SHOW));
    EXPECT_FALSE(drive::tutorial_lookup::awaited_touch());

    const engine::rect button{100, 200, 80, 40};
    ASSERT_TRUE(manager().show(type_deck_take::STEP_DETAIL_BTN_SHOW, button));
    ASSERT_TRUE(drive::tutorial_lookup::awaited_touch());
    EXPECT_EQ(*drive::tutorial_lookup::awaited_touch(), button);
}

// Each tutorial's start and completion are told apart from every other's in the reports.
TEST_F(tutorial_manager_test, every_type_reports_its_start_under_its_own_action) {
    std::vector<std::string> started;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TRACK_EVENT, listener_.get(),
                                                   [&started](const log_data& in_data) {
                                                       if (in_data.label() == "start")
                                                           started.push_back(in_data.action());
                                                   });
    const int TYPES[] = {tutorial_enum::TYPE_INTRO,          tutorial_enum::TYPE_DECK_TAKE,
                         tutorial_enum::TYPE_CARD_TAKE,      tutorial_enum::TYPE_PET_TAKE,
                         tutorial_enum::TYPE_EQUIPMENT_TAKE, tutorial_enum::TYPE_MAP_SELECT,
                         tutorial_enum::TYPE_LEVEL_SELECT,   tutorial_enum::TYPE_DUNGEON,
                         tutorial_enum::TYPE_PET_CHANGE,     tutorial_enum::TYPE_INFINITE_BRIDGE};
    for (const int type : TYPES) {
        ASSERT_TRUE(manager().start(type)) << type;
        run(1);
        EXPECT_TRUE(manager().end());
    }
    ASSERT_EQ(started.size(), std::size(TYPES));
    std::vector<std::string> distinct = started;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "two tutorials report alike";
    game_manager::getInstance().remove_event_listeners(listener_.get());
}

} // namespace
} // namespace packbound::tutorial
