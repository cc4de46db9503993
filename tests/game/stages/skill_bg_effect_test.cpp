/*
 * Checks the layer that plays skill circles and a full-screen colour flash, and then the message
 * bubble, which goes straight under the root. Loading and fades are carried on by run, while the
 * skeletons' play is moved by advancing the shared world clock by hand. The helpers reach the
 * pieces through the display tree, so they depend on the order of children: the flash at index 0
 * of the layer, and a decoration or image at index 0 of its holder.
 */
#include "engine/kinemo/world_clock.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/effect/bubble_msg_effect.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

// The layer's pieces, found as the screen holds them: the flash first, then the live effects in the order made.
img_alpha_ani* flash_of(skill_bg_effect* in_layer) { return dynamic_cast<img_alpha_ani*>(in_layer->child_at(0)); }
// Starts at 1 to pass over the flash, and leaves out children of other types. The pointers do not
// own the effects, so a list taken earlier may name some that have since left.
std::vector<skill_bg_effect_data*> live_of(skill_bg_effect* in_layer) {
    std::vector<skill_bg_effect_data*> found;
    for (int at = 1; at < in_layer->num_children(); ++at)
        if (auto* const item = dynamic_cast<skill_bg_effect_data*>(in_layer->child_at(at))) found.push_back(item);
    return found;
}
// Null while the holder is empty or its first child is not a decoration, so tests assert on it
// before they look at the skeleton.
decoration* deco_of(engine::container* in_holder) {
    return in_holder->num_children() > 0 ? dynamic_cast<decoration*>(in_holder->child_at(0)) : nullptr;
}
engine::image* image_of(img_alpha_ani* in_flash) { return dynamic_cast<engine::image*>(in_flash->child_at(0)); }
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
    // The layer accepts an effect whose files cannot be found; the failure shows only later, as a
    // decoration without a skeleton.
    ASSERT_TRUE(layer->make("kinemo/skill/nowhere", "nowhere", {0, 0}));
    // The flash lies under every effect, which stand in the order made, each with its top left at its place.
    ASSERT_NE(flash_of(layer), nullptr);
    const std::vector<skill_bg_effect_data*> made = live_of(layer);
    ASSERT_EQ(made.size(), 3U);
    EXPECT_EQ(made[0]->y(), 100);
    EXPECT_EQ(made[1]->y(), 600);

    run(0.2);
    ASSERT_NE(deco_of(made[0]), nullptr);
    EXPECT_TRUE(is_built(deco_of(made[0])));
    EXPECT_TRUE(is_built(deco_of(made[1])));
    // The battle's skeleton clock.
    for (int frame = 0; frame < 600; ++frame) {
        // 600 steps of 1/60 make 10 seconds of skeleton time, enough for both loaded circles to
        // finish. Each step is followed by a turn. The third has no skeleton to play, so no end of
        // play removes it.
        engine::kinemo::world_clock::getInstance().advance_time(1.0 / 60);
        turn();
    }
    ASSERT_EQ(live_of(layer).size(), 1U);
    skill_bg_effect_data* const lost = live_of(layer)[0];
    EXPECT_EQ(lost, made[2]);
    EXPECT_FALSE(is_built(deco_of(lost)));
    // The flash and the circle that never loaded.
    EXPECT_EQ(layer->num_children(), 2);
    EXPECT_FALSE(layer->remove_item(nullptr));

    layer->dispose();
    EXPECT_TRUE(lost->disposed());
}

TEST_F(skill_bg_effect_test, a_flash_tints_the_plain_white_picture_and_a_second_one_starts_again_from_clear) {
    img_alpha_ani* const flash = flash_of(layer);
    ASSERT_NE(flash, nullptr);
    engine::image* const white = image_of(flash);
    ASSERT_NE(white, nullptr);
    EXPECT_FALSE(flash->visible());
    EXPECT_EQ(white->get_texture()->name(), "bg_white");
    const engine::rect cover = white->global_bounds();
    EXPECT_EQ(cover.width, enums::WIDTH());
    EXPECT_DOUBLE_EQ(cover.height, enums::HEIGHT() * 1.2);

    ASSERT_TRUE(layer->alpha_ani(0xFF0000, 0.3, 0.3, 0.3));
    EXPECT_TRUE(flash->visible());
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(white->color(), 0xFF0000U);
    // The three times are appearing, holding and disappearing. 0.45 lies midway through the hold,
    // which lasts from 0.3 to 0.6, so the alpha is exactly 1.
    run(0.45);
    EXPECT_EQ(flash->alpha(), 1) << "held";

    // Idle 0: straight from appearing to disappearing.
    ASSERT_TRUE(layer->alpha_ani(0x3366FF, 0.3, 0, 0.3));
    // The first flash was still held at 1, so this shows that a new call does not carry on from
    // the old alpha.
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(white->color(), 0x3366FFU);
    // With no hold the fade begins at 0.3, so 0.45 is halfway down it. The 0.3 more further on
    // comes to 0.75, past the end at 0.6, and the flash is hidden.
    run(0.45);
    EXPECT_TRUE(flash->visible());
    EXPECT_LT(flash->alpha(), 1);
    EXPECT_GT(flash->alpha(), 0);
    run(0.3);
    EXPECT_FALSE(flash->visible());

    // The white picture is the flash's own and goes with it.
    const engine::ref<engine::texture> picture = white->get_texture();
    // The ref taken above keeps the texture object readable after the layer has let go of it.
    layer->dispose();
    EXPECT_TRUE(picture->disposed());
}

TEST_F(skill_bg_effect_test, a_shown_bubble_takes_a_touch_and_stays_in_its_place) {
    obj::bubble_msg_effect* const bubble = root()->add_child(engine::make<obj::bubble_msg_effect>().get());
    bubble->set_position(200, 300);
    run(0.2);
    ASSERT_NE(deco_of(bubble), nullptr);
    ASSERT_TRUE(is_built(deco_of(bubble)));
    EXPECT_FALSE(bubble->visible()) << "hidden once loaded";
    ASSERT_TRUE(bubble->show(obj::bubble_msg_effect::TYPE_QUESTION));
    ASSERT_TRUE(bubble->visible());
    const engine::point middle = bubble->global_bounds().center();
    // The hit may be a piece inside the bubble, so the walk goes up through the parents until it
    // meets the bubble, or ends at null if the touch belongs to something else.
    const engine::display_object* hit = screen->hit_test(middle);
    while (hit && hit != bubble) hit = hit->parent();
    EXPECT_EQ(hit, bubble) << "a touch on the bubble is the bubble's";
    tap(middle.x, middle.y);
    run(0.5);
    EXPECT_EQ(bubble->global_bounds().center(), middle) << "the press springs back to where it stood";
}

} // namespace
} // namespace packbound::stages
