/*
 * Checks the dark veil that skills ask for, and the scene that holds the field's characters. Veil
 * requests are counted, so the veil stays dark until as many hides as shows have come or a hide is
 * forced. The scene builds its content on first joining the display, keeps its hero over a leave
 * and rejoin, and lets go of it on dispose.
 */
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/character/character_layer.h"
#include "game/stages/game/scene/character_scene.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

class character_layer_test : public game_test {
protected:
    character_layer* layer = nullptr;
    const engine::display_object* veil() const { return layer->child_at(0); }
    // The request goes to the manager, not to the layer, so these tests also cover the path by
    // which the layer hears of it.
    static void ask(bool in_visible, bool in_force = false) {
        game_etc_manager::getInstance().dispatch_character_dark_layer_visible(in_visible, in_force);
    }

    void SetUp() override {
        game_test::SetUp();
        layer = game_manager::getInstance().vexel_root()->add_child(engine::make<character_layer>().get());
        layer->reset();
    }
};

TEST_F(character_layer_test, the_veil_stays_while_any_request_stands_and_a_hide_and_show_together_keep_it) {
    ask(true);
    ask(true);
    ask(true);
    run(0.5);
    EXPECT_DOUBLE_EQ(veil()->alpha(), character_layer::DARK_IMG_MAX_ALPHA);
    // Three shows less two hides leave one; a plain on/off flag would let the veil fade here.
    ask(false);
    ask(false);
    run(0.3);
    EXPECT_DOUBLE_EQ(veil()->alpha(), character_layer::DARK_IMG_MAX_ALPHA) << "one request still stands";

    // The last request ends and another skill asks in the same frame: the fade-out must not go on.
    ask(false);
    ask(true);
    run(1.2);
    EXPECT_TRUE(veil()->visible());
    EXPECT_DOUBLE_EQ(veil()->alpha(), character_layer::DARK_IMG_MAX_ALPHA);

    ask(false, true);
    run(1.2);
    EXPECT_FALSE(veil()->visible());
    // A hide with no request left to end changes nothing.
    ask(false);
    EXPECT_FALSE(veil()->visible());
}

TEST_F(character_layer_test, the_field_builds_its_lists_when_it_first_joins_the_screen) {
    const auto scene = engine::make<character_scene>();
    EXPECT_EQ(scene->hero(), nullptr);
    EXPECT_EQ(scene->num_children(), 0);
    EXPECT_FALSE(scene->reset());

    game_manager::getInstance().vexel_root()->add_child(scene.get());
    ASSERT_NE(scene->hero(), nullptr);
    // The tombs come first among the children, so they are drawn beneath the child that holds the
    // hero.
    EXPECT_EQ(scene->child_at(0), scene->tomb_list());
    EXPECT_EQ(scene->hero()->parent(), scene->child_at(1));
    EXPECT_EQ(game_manager::getInstance().hero.get(), scene->hero());

    const obj::hero::hero* const hero = scene->hero();
    scene->remove_from_parent();
    game_manager::getInstance().vexel_root()->add_child(scene.get());
    EXPECT_EQ(scene->hero(), hero) << "built once";
    scene->dispose();
    // Dispose must also empty the manager's hero, or other code could still reach the disposed one
    // through it.
    EXPECT_EQ(game_manager::getInstance().hero.get(), nullptr);
    EXPECT_EQ(scene->hero(), nullptr);
    EXPECT_EQ(scene->monster_list(), nullptr);
    EXPECT_FALSE(scene->reset()) << "a disposed field does nothing";
    EXPECT_FALSE(scene->set_fps(24));
    EXPECT_FALSE(scene->update_bullet(0.1));
}

} // namespace
} // namespace packbound::stages
