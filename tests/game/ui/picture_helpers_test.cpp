#include "engine/vexel/image.h"
#include "game/logic/enums.h"
#include "game/ui/util/util.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using util = ui::util::util;

struct picture_helpers : game_test {};

TEST_F(picture_helpers, a_mask_is_made_once_beside_its_clip_and_nothing_is_done_without_an_object) {
    const auto parent = engine::make<engine::sprite>();
    auto* const clip = parent->add_child(engine::make<engine::quad>(120, 80));
    clip->set_position(30, 40);
    engine::display_object* const shape = util::set_mask(clip);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->parent(), parent.get());
    EXPECT_EQ((engine::rect{shape->x(), shape->y(), shape->width(), shape->height()}), (engine::rect{30, 40, 120, 80}));
    EXPECT_FALSE(shape->visible());
    EXPECT_EQ(clip->mask(), (engine::rect{0, 0, 120, 80}));
    // A second mask or none at all: nothing is made. An object without a parent is masked, but its shape has no
    // place to go.
    EXPECT_EQ(util::set_mask(clip), nullptr);
    EXPECT_EQ(parent->num_children(), 2);
    const engine::ref<engine::quad> loose = engine::make<engine::quad>(10, 10);
    EXPECT_EQ(util::set_mask(loose.get()), nullptr);
    EXPECT_EQ(loose->mask(), (engine::rect{0, 0, 10, 10}));
    EXPECT_EQ(util::set_mask(nullptr), nullptr);
    // The mask covers the box of the clip's size that starts at its place, whatever its scale or where its content
    // begins.
    auto* const holder = parent->add_child(engine::make<engine::sprite>());
    holder->add_child(engine::make<engine::quad>(100, 50))->set_position(10, 20);
    holder->set_scale(2, 2);
    ASSERT_NE(util::set_mask(holder), nullptr);
    EXPECT_EQ(holder->mask(), (engine::rect{0, 0, 100, 50}));

    EXPECT_FALSE(util::set_origin_scale(nullptr, 1));
    EXPECT_FALSE(util::set_origin_scale3(nullptr));
    EXPECT_TRUE(util::set_origin_scale(clip, 2 * enums::RESOLUTION_RATIO()));
    EXPECT_EQ(clip->scale_x(), 2);
}

TEST_F(picture_helpers, a_cleared_bitmap_leaves_its_parent_and_is_freed_only_when_asked) {
    const auto parent = engine::make<engine::sprite>();
    const engine::ref<engine::quad> kept = engine::make<engine::quad>(10, 10);
    parent->add_child(kept.get());
    EXPECT_EQ(util::clear_bitmap(kept.get()), nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_NE(kept->get_texture(), nullptr);
    // Asked, it lets go of its pixels and nothing else; without a parent it is only emptied.
    kept->add_event_listener(engine::TOUCH, kept.get(), [] {});
    EXPECT_EQ(util::clear_bitmap(kept.get(), "", true), nullptr);
    EXPECT_EQ(kept->get_texture(), nullptr);
    EXPECT_FALSE(kept->disposed());
    EXPECT_TRUE(kept->has_event_listener(engine::TOUCH));
    // One that only its parent holds is taken off without touching it once it is gone.
    const engine::weak<engine::quad> freed = parent->add_child(engine::make<engine::quad>(10, 10).get());
    EXPECT_EQ(util::clear_bitmap(freed.get(), "", true), nullptr);
    EXPECT_EQ(parent->num_children(), 0);
    EXPECT_TRUE(!freed || !freed->get_texture());
    EXPECT_EQ(util::clear_bitmap(nullptr, "", true), nullptr);
}

TEST_F(picture_helpers, a_picture_takes_the_place_of_the_saved_one_and_is_handed_back_even_when_it_cannot_go_in) {
    const auto clip = engine::make<engine::sprite>();
    auto* const saved = clip->add_child(engine::make<engine::quad>(10, 10));
    const engine::ref<engine::quad> picture = engine::make<engine::quad>(10, 10);
    EXPECT_EQ(util::set_picture(clip.get(), picture.get(), saved, 40, 0), picture.get());
    EXPECT_EQ(saved->parent(), nullptr);
    EXPECT_EQ(picture->parent(), clip.get());
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 10);
    // A saved picture that is not in the clip, or a picture that holds the clip: the picture still comes back.
    const engine::ref<engine::quad> stranger = engine::make<engine::quad>(5, 5);
    EXPECT_EQ(util::set_picture(clip.get(), picture.get(), stranger.get()), picture.get());
    EXPECT_EQ(clip->num_children(), 1);
    auto* const inner = clip->add_child(engine::make<engine::sprite>());
    EXPECT_EQ(util::set_picture(inner, clip.get(), nullptr), clip.get());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(util::set_picture(nullptr, picture.get(), nullptr), nullptr);
    EXPECT_EQ(util::set_picture(clip.get(), nullptr, nullptr), nullptr);
}

TEST_F(picture_helpers, the_root_position_adds_every_ancestor_to_what_it_is_given) {
    const auto root = engine::make<engine::sprite>();
    root->set_position(5, 7);
    auto* const middle = root->add_child(engine::make<engine::sprite>());
    middle->set_position(10, 20);
    auto* const leaf = middle->add_child(engine::make<engine::quad>(1, 1));
    leaf->set_position(100, 200);
    position sum{1, 1};
    util::get_root_pos(leaf, sum);
    EXPECT_EQ(sum.x(), 116);
    EXPECT_EQ(sum.y(), 228);
    util::get_root_pos(nullptr, sum);
    EXPECT_EQ(sum.x(), 116);
    EXPECT_EQ(sum.y(), 228);
}

} // namespace
} // namespace packbound
