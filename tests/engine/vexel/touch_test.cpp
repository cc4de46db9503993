/*
 * Drives the screen with press, move, release and tap, and checks which node is hit, who hears the
 * touch and what buttons and inputs make of it. The fixture's button adds to the shared `triggers`
 * count whenever it fires, so a test that uses it for several presses has to reset the count or
 * expect the total. Several tests dispose of nodes while a touch is being handled, then call turn
 * before the pointer goes on.
 */
#include "engine/vexel/button.h"
#include "engine/vexel/text_input.h"
#include "tests/support/display_test.h"

namespace engine {
namespace {

class touch : public display_test {
protected:
    // A button over (100, 100) to (140, 120) that counts its triggers.
    button* add_button() {
        auto* made = screen->add_child(make<button>(texture::from_color(40, 20, 0xFFFFFF, "ok")));
        made->set_position(100, 100);
        made->add_event_listener(TRIGGERED, owner(), [this] { ++triggers; });
        return made;
    }

    int triggers = 0;
};

TEST_F(touch, TheTopmostTouchableNodeInsideItsMasksIsHit) {
    auto* bottom = add_box(screen, {0, 0, 100, 100});
    auto* list = screen->add_child(make<sprite>());
    // Being almost invisible does not stop a node from being hit, unlike the hidden, untouchable
    // and zero-sized boxes laid over it below.
    auto* faint = add_box(list, {0, 0, 100, 100});
    faint->set_alpha(0.01);
    list->set_mask(rect{0, 0, 50, 100});
    add_box(screen, {0, 0, 100, 100})->set_touchable(false);
    add_box(screen, {0, 0, 100, 100})->set_visible(false);
    add_box(screen, {0, 0, 100, 100})->set_scale(0);

    EXPECT_EQ(screen->hit_test({20, 20}), faint);
    // x = 70 lies within the faint box but outside its parent's mask, which ends at 50, so the hit
    // falls through to the box beneath.
    EXPECT_EQ(screen->hit_test({70, 20}), bottom);
    list->set_touchable(false);
    EXPECT_EQ(screen->hit_test({20, 20}), bottom);
}

TEST_F(touch, APressBubblesAlongThePathItBeganOnEvenAfterItsTargetIsGone) {
    auto* list = screen->add_child(make<sprite>());
    auto* row = add_box(list, {0, 0, 50, 50});
    // The pointer moves onto this box during the press, but the path was fixed when the press
    // began, so its listener must stay silent.
    add_box(screen, {100, 0, 50, 50})->add_event_listener(TOUCH, owner(), [] { ADD_FAILURE(); });
    std::string heard;
    row->add_event_listener(TOUCH, owner(), [&] {
        heard += 'r';
        row->dispose();
    });
    list->add_event_listener(TOUCH, owner(), [&](const touch_event& in_touch) {
        EXPECT_TRUE(in_touch.is_on(list));
        // The phase serves as an index into the letters. The row hears the start before its parent
        // does, then is gone, which gives "rbme" with a single r.
        heard += "hbme"[static_cast<int>(in_touch.phase)];
    });
    screen->press({10, 10});
    turn();
    screen->move({110, 10});
    screen->release({110, 10});
    EXPECT_EQ(heard, "rbme");
}

TEST_F(touch, AButtonFiresOnlyWhenReleasedWithinFiftyUnits) {
    add_button();
    const struct {
        std::vector<double> path;
        int fires;
    } cases[] = {{{120}, 1}, {{189}, 1}, {{191}, 0}, {{191, 150}, 1}};
    // The button ends at x = 140, so its reach ends at 190: 189 fires and 191 does not. Only the
    // place of release counts, so going out to 191 and back to 150 still fires.
    for (const auto& each : cases) {
        triggers = 0;
        screen->press({120, 110});
        for (const double x : each.path) screen->move({x, 110});
        screen->release({each.path.back(), 110});
        EXPECT_EQ(triggers, each.fires) << each.path.back();
    }
}

TEST_F(touch, ACancelledDisabledOrStoppedPressFiresNothing) {
    button* target = add_button();
    screen->press({120, 110});
    screen->cancel_touch();
    EXPECT_EQ(target->state(), button_state::up);

    target->set_enabled(false);
    tap({120, 110});
    EXPECT_EQ(target->contents()->alpha(), 0.5);
    target->set_enabled(true);

    // The button is enabled again by now, so only the stopped screen can hold this tap back. The
    // single check at the end covers all three presses.
    screen->stop();
    tap({120, 110});
    EXPECT_EQ(triggers, 0);
}

TEST_F(touch, AButtonsLookFollowsThePointer) {
    button* target = add_button();
    screen->move({120, 110});
    EXPECT_EQ(target->state(), button_state::over);
    EXPECT_TRUE(screen->wants_hand_cursor());
    screen->move({10, 10});
    EXPECT_EQ(target->state(), button_state::up);

    target->mFilterWhenDown = color_filter{.brightness = -0.35};
    target->set_filter(GRAY_FILTER);
    screen->press({120, 110});
    // Pressed, the button shrinks to 0.9 about its centre: 40 becomes 36, and the left edge moves
    // in by 2.
    EXPECT_NEAR(target->bounds().x, 102, 1e-9);
    EXPECT_NEAR(target->width(), 36, 1e-9);
    EXPECT_EQ(target->filter(), target->mFilterWhenDown);
    screen->release({120, 110});
    EXPECT_EQ(target->width(), 40);
    // Up again, it wears no filter at all; under a filtered parent a press leaves the button's own filter be.
    EXPECT_FALSE(target->filter());
    screen->set_filter(GRAY_FILTER);
    screen->press({120, 110});
    EXPECT_FALSE(target->filter());
    screen->release({120, 110});
}

TEST_F(touch, AButtonMayDisposeItsScreenFromItsOwnTrigger) {
    auto* popup = screen->add_child(make<sprite>());
    popup->add_child(add_button())->add_event_listener(TRIGGERED, popup, [popup] { popup->dispose(); });
    // Hovering first makes the button the node under the pointer, so its removal also has to be
    // survived by the next move.
    screen->move({120, 110});
    tap({120, 110});
    turn();
    screen->move({121, 110});
    tap({120, 110});
    // Both listeners ran for the first tap; the second tap falls where the button stood and must
    // find nothing.
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(screen->num_children(), 0);
}

TEST_F(touch, ShownNodesTellWhatATapWouldReach) {
    add_button();
    // This box lies wholly off the screen and must not be listed.
    add_box(screen, {-500, 0, 10, 10});
    ASSERT_EQ(screen->shown_nodes().size(), 1U);
    EXPECT_EQ(screen->shown_nodes()[0].description.name, "ok");
    EXPECT_TRUE(screen->shown_nodes()[0].touchable);
    add_box(screen, {0, 0, SIDE, SIDE});
    // The button is still listed first, but a tap on it would now reach the box on top.
    EXPECT_FALSE(screen->shown_nodes()[0].touchable);
}

TEST_F(touch, AnInputTakesTypingWhileItHasTheFocus) {
    auto* input = screen->add_child(make<text_input>(100, 30));
    input->set_max_chars(3);
    tap({50, 15});
    ASSERT_EQ(screen->focus(), input);
    // The limit counts characters, not bytes: each kana takes three bytes in UTF-8, yet "1あい"
    // fills a limit of 3. Erasing likewise removes a whole character.
    input->type("1あい4");
    EXPECT_EQ(input->text(), "1あい");
    input->erase_last();
    EXPECT_EQ(input->text(), "1あ");
    tap({200, 200});
    EXPECT_EQ(screen->focus(), nullptr);
}

} // namespace
} // namespace engine
