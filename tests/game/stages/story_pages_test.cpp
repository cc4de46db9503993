/*
 * Follows one story scene from its making, through loading, to turning its pages. The view is
 * first left off the screen to show that it stays empty, then joined to the root and turned until
 * its load event sets a flag.
 */
#include "engine/vexel/text_field.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/prologue/story_img.h"
#include "tests/support/game_test.h"

namespace packbound {
using stages::prologue::story_img;

namespace {

class story_pages : public game_test {
protected:
    // Texts are left out, since a page's words are visible children as well.
    static int shown_pictures(const story_img& in_view) {
        int shown = 0;
        for (int at = 0; at < in_view.num_children(); ++at) {
            const engine::display_object* child = in_view.child_at(at);
            if (child->visible() && !dynamic_cast<const engine::text_field*>(child)) ++shown;
        }
        return shown;
    }
};

TEST_F(story_pages, a_scene_loads_only_once_it_joins_the_screen_and_then_shows_its_first_page) {
    const engine::ref<story_img> view = engine::make<story_img>(3, "full_img/story/scene3/", 8);
    bool complete = false;
    view->add_event_listener(story_img::EVENT_COMPLETE_LOAD, view.get(), [&] { complete = true; });
    run(0.5);
    EXPECT_EQ(view->num_children(), 0) << "nothing is asked for off the screen";
    EXPECT_FALSE(complete);
    EXPECT_EQ(view->width(), 768) << "the page keeps its size before any picture, so the book can centre it";
    EXPECT_EQ(view->height(), 1024);

    game_manager::getInstance().vexel_root->add_child(view.get());
    // The limit of 200 turns makes a load that never completes fail at the assertion instead of
    // hanging.
    for (int turns = 0; turns < 200 && !complete; ++turns) turn();
    ASSERT_TRUE(complete);
    EXPECT_EQ(shown_pictures(*view), 1);
    EXPECT_TRUE(view->is_first_page());
    EXPECT_EQ(view->num_children(), 8 + 2) << "eight pictures and the first page's two texts";
    // Eight pages run from 0 to 7, so 8 is refused and the index stays at 0.
    EXPECT_FALSE(view->set_page(8));
    EXPECT_EQ(view->current_index(), 0U);
    EXPECT_TRUE(view->set_page(7));
    EXPECT_TRUE(view->is_last_page());
    EXPECT_EQ(shown_pictures(*view), 1);
}

} // namespace
} // namespace packbound
