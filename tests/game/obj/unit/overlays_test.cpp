/*
 * Checks what is drawn over and under a fighter: status icons, potions, the hit point bar, the
 * touch point's arrow, the ring on the ground and the bright flash. Most tests hang an overlay on
 * the leader, let `fight` pass time, then look at children, positions and visibility. Marks load
 * after they are asked for, so what is set before loading and what is set after it can end
 * differently. Several lookups go by child order, which makes the order in which parts are added
 * matter.
 */
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/obj/buff/buff_list.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/unit/ui/ingame_texture.h"
#include "game/obj/unit/ui/stat_gauge.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "tests/support/fight_test.h"
#include "tests/support/game_test.h"
#include "tests/support/own_assets.h"

namespace packbound::obj {
namespace {

using unit::ui::ui_btm_scene;
using unit::ui::ui_scene;

class overlays : public fight_test {
protected:
    // Sized as a fighter 150 high.
    engine::ref<ui_scene> make_overlay() {
        engine::ref<ui_scene> made = engine::make<ui_scene>();
        made->unit_width(60);
        made->unit_height(150);
        leader->add_child(made);
        return made;
    }
    // Relies on the potions being the topmost child, which holds for a fresh overlay. After
    // `init_deco_point` the last child is the arrow instead, so call this before any such
    // addition.
    static engine::sprite* potions_of(const ui_scene& in_overlay) {
        return dynamic_cast<engine::sprite*>(in_overlay.child_at(in_overlay.num_children() - 1));
    }
};

TEST_F(overlays, TheIconsAndThePotionsAreMadeWithTheOverlayThePotionsAbove) {
    const engine::ref<ui_scene> overlay = engine::make<ui_scene>();
    ASSERT_TRUE(overlay->buff_list()) << "before it joins a fighter";
    ASSERT_EQ(overlay->num_children(), 2);
    EXPECT_EQ(overlay->child_at(0), overlay->buff_list());
    EXPECT_TRUE(dynamic_cast<item_use_list*>(overlay->child_at(1)));
}

TEST_F(overlays, TheBarShowsItsShareWithinEmptyAndFull) {
    const engine::ref<ui_scene> overlay = make_overlay();
    image_manager::getInstance().init_game();
    fight(1);
    overlay->init_hp_gauge(nullptr, ingame_texture("gauge/hp"), 0, 0);
    // Without a ground picture no bar is made, and the refresh reports that by returning false.
    EXPECT_FALSE(overlay->refresh_hp_gauge(1, 2)) << "no bar without its ground";
    overlay->init_hp_gauge(ingame_texture(embed_image_ingame_name::gauge_bg), ingame_texture("gauge/hp"), 0, 0);
    stat_gauge* made = nullptr;
    // The bar is searched for by type, so the test does not depend on its place among the icons
    // and potions.
    for (int at = 0; at < overlay->num_children(); ++at)
        if (auto* const gauge = dynamic_cast<stat_gauge*>(overlay->child_at(at))) made = gauge;
    ASSERT_TRUE(made);
    stat_gauge& bar = *made;
    // The bar is the gauge drawn over the ground.
    const auto* const fill = dynamic_cast<const engine::gauge*>(bar.child_at(1));
    ASSERT_TRUE(fill);
    const struct {
        int value, max;
        double shown;
    } cases[] = {{50, 100, 0.5}, {-5, 100, 0}, {150, 100, 1}, {5, 0, 1}, {5, -10, 0}};
    // The share is held between 0 and 1: -5 of 100 shows empty and 150 of 100 shows full. A
    // maximum of 0 shows a full bar, and 5 of -10 comes to -0.5 and shows an empty one.
    for (const auto& each : cases) {
        EXPECT_TRUE(bar.set_info(each.value, each.max));
        EXPECT_DOUBLE_EQ(fill->ratio(), each.shown) << each.value << " of " << each.max;
    }
    // 49.9 becomes 49 before the division, hence 0.49 and not 0.499.
    overlay->refresh_hp_gauge(49.9, 100);
    EXPECT_DOUBLE_EQ(fill->ratio(), 0.49) << "the overlay drops the fraction";
}

TEST_F(overlays, PotionsPlayOverTheHeadEachUntilItsOwnEnd) {
    const engine::ref<ui_scene> overlay = make_overlay();
    EXPECT_FALSE(overlay->item_use_ani(item_enum::TYPE_REVIVAL_STONE));
    EXPECT_TRUE(overlay->item_use_ani(item_enum::TYPE_HP_POTION));
    fight(0.2);
    // Started while the first potion still plays: two children afterwards mean that the second
    // neither replaced the first nor waited for it.
    EXPECT_TRUE(overlay->item_use_ani(item_enum::TYPE_MP_POTION));
    engine::sprite* potions = potions_of(*overlay);
    ASSERT_EQ(potions->num_children(), 2);
    for (int at = 0; at < 2; ++at) {
        const engine::display_object* potion = potions->child_at(at);
        EXPECT_EQ(potion->x(), 90);
        EXPECT_EQ(potion->y(), -223);
    }
    EXPECT_TRUE(fight_until([&] { return potions->num_children() == 0; }, 10));
}

TEST_F(overlays, TheTouchPointHidesOnceLoadedUntilTheFighterShowsIt) {
    const engine::ref<ui_scene> overlay = make_overlay();
    overlay->init_deco_point(0, -150);
    // Asked for too early: the arrow is hidden when its loading finishes, which undoes this call.
    // The same call after loading sticks.
    overlay->set_visible_point(true);
    fight(0.2);
    EXPECT_FALSE(overlay->is_visible_point());
    EXPECT_TRUE(overlay->set_visible_point(true));
    EXPECT_TRUE(overlay->is_visible_point());
    EXPECT_FALSE(overlay->set_text_lv(3));
}

// Moved by their measured size: the arrow's foot and the ring's middle stand on the points given.
TEST_F(overlays, TheMarksStandOnTheirPointsOnceLoaded) {
    const engine::ref<ui_scene> overlay = make_overlay();
    overlay->init_deco_point(0, -150);
    const engine::ref<ui_btm_scene> ground = engine::make<ui_btm_scene>();
    leader->add_child(ground);
    ground->init_deco_circle(0, 0);
    ground->set_visible_circle(true);
    fight(0.2);
    const engine::display_object* ring = ground->child_at(0);
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->visible()) << "hidden once loaded, until the fighter shows it";
    const engine::rect ring_box = ring->bounds();
    // An empty box centred on the origin would satisfy the centre checks too, so the width proves
    // first that something was loaded.
    EXPECT_GT(ring_box.width, 0);
    EXPECT_NEAR(ring_box.center().x, 0, 0.5);
    EXPECT_NEAR(ring_box.center().y, 0, 0.5);
    // The arrow was added after the icons and the potions, so it is the last child.
    const engine::display_object* arrow = overlay->child_at(overlay->num_children() - 1);
    const engine::rect arrow_box = arrow->bounds();
    EXPECT_GT(arrow_box.width, 0);
    EXPECT_NEAR(arrow_box.center().x, 0, 0.5);
    EXPECT_NEAR(arrow_box.bottom(), -150, 0.5);
}

// Only a built mark is moved and hidden: one whose skeleton is given up stays where and as the fighter set it.
// Away from the field, whose fighters hold the ring's skeleton already.
struct mark_loading : game_test {};

TEST_F(mark_loading, AMarkWhoseSkeletonIsGivenUpKeepsItsPlaceAndItsShowing) {
    const own_assets assets(data_dir);
    // The ring's file now holds plain text, so no skeleton can be built from it.
    assets.write("images/kinemo/inventory/inventory_select_btm.dbswf", "no skeleton");
    const engine::ref<ui_btm_scene> ground = engine::make<ui_btm_scene>();
    game_manager::getInstance().vexel_root()->add_child(ground);
    ground->init_deco_circle(12, 34);
    ground->set_visible_circle(true);
    run(2);
    const engine::display_object* ring = ground->child_at(0);
    ASSERT_TRUE(ring);
    // A ring that had loaded would be hidden by now and shifted by its measured size. This one
    // keeps the visibility and the point it was given.
    EXPECT_TRUE(ring->visible());
    EXPECT_EQ(ring->x(), 12);
    EXPECT_EQ(ring->y(), 34);
}

TEST_F(overlays, AFlashGoesToItsBrightnessAndBackWithinItsDuration) {
    const auto brightness = [&] { return leader->filter() ? leader->filter()->brightness : 0.0; };
    leader->bright_ani(1.2, 1);
    // Half of the 1.2 seconds, where the flash is at its brightest.
    fight(0.6);
    EXPECT_NEAR(brightness(), 1, 0.05);
    leader->bright_ani(1.2, 1);
    // No time has passed since the second call, so the drop from about 1 to 0 comes from the call
    // itself. Without it a flash begun during another would return to the wrong colours.
    EXPECT_EQ(brightness(), 0) << "a new flash starts from the fighter's own colours";
    fight(1.25);
    ASSERT_TRUE(leader->filter()) << "the flash keeps its filter on the fighter for the fighter's life";
    // The filter object remains, but it equals a default one and so changes nothing.
    EXPECT_EQ(*leader->filter(), engine::color_filter{}) << "back to the fighter's own colours";
}

} // namespace
} // namespace packbound::obj
