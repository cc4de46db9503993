#include "engine/kinemo/world_clock.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/effect/bubble_msg_effect.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

/// Its skeleton was built.
bool is_built(const decoration* in_deco) { return in_deco->armature_set() && in_deco->armature_set()->armature(); }

class skill_bg_effect_test : public game_test {
protected:
    engine::sprite* root() { return game_manager::getInstance().vexel_root(); }
    skill_bg_effect* layer = nullptr;

    void SetUp() override {
        game_test::SetUp();
        layer = root()->add_child(engine::make<skill_bg_effect>().get());
    }
};

TEST_F(skill_bg_effect_test,
       each_circle_leaves_after_its_own_play_and_one_that_never_loads_stays_until_the_layer_goes) {
    ASSERT_TRUE(layer->make("kinemo/skill/skill_magic_circle_blood", "skill_magic_circle_blood", {75, 100}));
    ASSERT_TRUE(layer->make("kinemo/skill/skill_magic_circle_wood", "skill_magic_circle_wood", {75, 600}));
    ASSERT_TRUE(layer->make("kinemo/skill/nowhere", "nowhere", {0, 0}));
    ASSERT_EQ(layer->items().size(), 3U);
    // The flash lies under every effect, which stand in the order made, each with its top left at its place.
    EXPECT_EQ(layer->child_at(0), layer->flash());
    for (int at = 0; at < 3; ++at) EXPECT_EQ(layer->child_at(at + 1), layer->items()[at].get());
    EXPECT_EQ(layer->items()[1]->y(), 600);

    run(0.2);
    ASSERT_NE(layer->items()[0]->deco(), nullptr);
    EXPECT_TRUE(is_built(layer->items()[0]->deco()));
    EXPECT_TRUE(is_built(layer->items()[1]->deco()));
    // The battle's skeleton clock.
    for (int frame = 0; frame < 600; ++frame) {
        engine::kinemo::world_clock::getInstance().advance_time(1.0 / 60);
        turn();
    }
    ASSERT_EQ(layer->items().size(), 1U);
    skill_bg_effect_data* const lost = layer->items()[0].get();
    EXPECT_FALSE(is_built(lost->deco()));
    EXPECT_EQ(layer->num_children(), 2);
    EXPECT_FALSE(layer->remove_item(nullptr));

    layer->dispose();
    EXPECT_TRUE(layer->items().empty());
    EXPECT_TRUE(lost->disposed());
}

TEST_F(skill_bg_effect_test, a_flash_tints_the_plain_white_picture_and_a_second_one_starts_again_from_clear) {
    img_alpha_ani* const flash = layer->flash();
    ASSERT_NE(flash->image(), nullptr);
    EXPECT_FALSE(flash->visible());
    EXPECT_EQ(flash->image()->get_texture()->name(), "bg_white");
    const engine::rect cover = flash->image()->global_bounds();
    EXPECT_EQ(cover.width, enums::WIDTH());
    EXPECT_DOUBLE_EQ(cover.height, enums::HEIGHT() * 1.2);

    ASSERT_TRUE(layer->alpha_ani(0xFF0000, 0.3, 0.3, 0.3));
    EXPECT_TRUE(flash->visible());
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(flash->image()->color(), 0xFF0000U);
    run(0.45);
    EXPECT_EQ(flash->alpha(), 1) << "held";

    // Idle 0: straight from appearing to disappearing.
    ASSERT_TRUE(layer->alpha_ani(0x3366FF, 0.3, 0, 0.3));
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(flash->image()->color(), 0x3366FFU);
    run(0.45);
    EXPECT_TRUE(flash->visible());
    EXPECT_LT(flash->alpha(), 1);
    EXPECT_GT(flash->alpha(), 0);
    run(0.3);
    EXPECT_FALSE(flash->visible());
}

TEST_F(skill_bg_effect_test, a_shown_bubble_takes_a_touch_and_stays_in_its_place) {
    obj::bubble_msg_effect* const bubble = root()->add_child(engine::make<obj::bubble_msg_effect>().get());
    bubble->set_position(200, 300);
    run(0.2);
    ASSERT_TRUE(bubble->is_loaded());
    EXPECT_FALSE(bubble->visible()) << "hidden once loaded";
    ASSERT_TRUE(bubble->show(obj::bubble_msg_effect::TYPE_QUESTION));
    ASSERT_TRUE(bubble->visible());
    const engine::point middle = bubble->global_bounds().center();
    const engine::display_object* hit = screen->hit_test(middle);
    while (hit && hit != bubble) hit = hit->parent();
    EXPECT_EQ(hit, bubble) << "a touch on the bubble is the bubble's";
    tap(middle.x, middle.y);
    run(0.5);
    EXPECT_EQ(bubble->global_bounds().center(), middle) << "the press springs back to where it stood";
}

} // namespace
} // namespace packbound::stages
