/*
 * Covers the display tree: bounds and transforms, moving and disposing of children, stage and
 * frame events, and clips driven by time. Events are recorded as letters in a string, so one
 * comparison checks order, omissions and repeats together. Disposal marks nodes at once, but they
 * are counted as gone only after turn, and so the pointers to them are read before it.
 */
#include "engine/vexel/movie_clip.h"
#include "tests/support/display_test.h"

#include <numbers>

namespace engine {
namespace {

using tree = display_test;

TEST_F(tree, SizeIsReadAsBoundsAndWrittenAsScale) {
    const auto group = make<sprite>();
    add_box(group, {10, 20, 30, 40});
    add_box(group, {50, 20, 10, 10})->set_visible(false);
    group->add_child(make<sprite>());
    // The hidden box counts and stretches the right edge to 60, while the empty sprite adds
    // nothing; as a point at the origin it would pull the box to (0, 0).
    EXPECT_EQ(group->bounds(), (rect{10, 20, 50, 40}));

    // The contents are 50 wide, so a width of 100 is written as a scale of 2.
    group->set_width(100);
    EXPECT_EQ(group->scale_x(), 2);
    group->set_scale(-1, 1);
    EXPECT_EQ(group->bounds(), (rect{-60, 20, 50, 40}));

    group->set_scale(1);
    group->center_pivot();
    group->set_rotation(std::numbers::pi / 2);
    EXPECT_NEAR(group->width(), 40, 1e-9);
    // The pivot is the centre, (35, 40). The point (60, 40) lies 25 to its right, and a quarter
    // turn carries that to (0, 25).
    EXPECT_NEAR(group->local_to_global({60, 40}).y, 25, 1e-9);
    EXPECT_NEAR(group->global_to_local({0, 25}).x, 60, 1e-9);

    // Unturned, the pivot alone still moves the contents; without it too they stand where they are.
    group->set_rotation(0);
    EXPECT_EQ(group->local_to_global({60, 40}), (point{25, 0}));
    group->set_pivot(0, 0);
    EXPECT_EQ(group->local_to_global({60, 40}), (point{60, 40}));
}

TEST_F(tree, ChildrenAreInsertedMovedAndDisposedWithTheirParent) {
    const int nodes_before = display_object::live_count();
    auto* group = screen->add_child(make<sprite>());
    auto* first = add_box(group, {0, 3, 1, 1});
    auto* second = add_box(group, {0, 1, 1, 1});
    auto* stranger = add_box(screen, {0, 2, 1, 1});
    const auto order = [&] { return std::vector<display_object*>(group->children().begin(), group->children().end()); };

    // Adding a node that already has a parent moves it, which leaves the group as the screen's
    // only child.
    group->add_child_at(stranger, 0);
    EXPECT_EQ(screen->num_children(), 1);
    // Adding a child again moves it to the end rather than listing it twice.
    group->add_child(first);
    EXPECT_EQ(order(), (std::vector<display_object*>{stranger, second, first}));
    group->sort_children([](auto* in_left, auto* in_right) { return in_left->y() < in_right->y(); });
    EXPECT_EQ(order(), (std::vector<display_object*>{second, stranger, first}));
    // The screen holds the group, so this would close a loop; the call must leave the screen
    // without a parent.
    group->add_child(screen);
    EXPECT_EQ(screen->parent(), nullptr);

    group->dispose();
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(screen->num_children(), 0);
    turn();
    EXPECT_EQ(display_object::live_count(), nodes_before);
}

TEST_F(tree, ASubtreeHearsOnceThatItReachedTheStageEvenAsItGrows) {
    std::string heard;
    const auto listener = [&](char in_mark) {
        const auto node = make<sprite>();
        node->add_event_listener(ADDED_TO_STAGE, owner(), [&heard, in_mark] { heard += in_mark; });
        return node;
    };
    const auto group = listener('g');
    group->add_child(listener('a'));
    auto* doomed = group->add_child(listener('x'));
    group->add_event_listener(ADDED_TO_STAGE, owner(), [&] {
        group->add_child(listener('n'));
        doomed->remove_from_parent();
    });
    screen->add_child(group);
    // The group hears first. Its listener adds n, which hears at once because the group is on the
    // stage, and takes x out before its turn comes. Then a hears, and n must not hear again.
    EXPECT_EQ(heard, "gna");
}

TEST_F(tree, FramesGoRootFirstToNodesStillOnARunningStage) {
    std::string heard;
    auto* parent = screen->add_child(make<sprite>());
    auto* hidden = parent->add_child(make<sprite>());
    auto* removed = screen->add_child(make<sprite>());
    hidden->set_visible(false);
    removed->add_event_listener(ENTER_FRAME, owner(), [&] { heard += 'r'; });
    hidden->add_event_listener(ENTER_FRAME, owner(), [&] { heard += 'h'; });
    parent->add_event_listener(ENTER_FRAME, owner(), [&] {
        heard += 'p';
        // The parent comes earlier in the frame, so a node it removes must miss that same frame.
        removed->remove_from_parent();
    });
    turn();
    screen->stop();
    turn();
    // The hidden node still gets its frame, and the turn after stop adds no letters.
    EXPECT_EQ(heard, "ph");
}

TEST_F(tree, AClipLoopsOrEndsOnce) {
    const std::vector frames{texture::from_color(1, 1), texture::from_color(2, 2), texture::from_color(3, 3)};
    auto* looping = screen->add_child(make<movie_clip>(frames, 10));
    auto* single = screen->add_child(make<movie_clip>(frames, 10));
    single->set_loop(false);
    int ends = 0;
    single->add_event_listener(movie_clip::COMPLETE, owner(), [&] { ++ends; });
    // At 10 frames a second three frames last 0.3 seconds, so 0.25 is still within the last one.
    run(0.25);
    EXPECT_EQ(ends, 0);
    run(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(single->width(), 3);
    // After 0.45 seconds the loop is 0.15 into its second round, on the frame of width 2, while
    // the single clip rests on its last.
    EXPECT_EQ(looping->width(), 2);
    single->play();
    EXPECT_EQ(single->current_frame(), 0);
}

} // namespace
} // namespace engine
