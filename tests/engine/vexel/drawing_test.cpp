/*
 * Checks what the display tree puts on the screen, mostly by building a few nodes, taking a
 * screenshot and reading single pixels. Two tests go one level lower and look at the vertices and
 * batches that the batcher makes from the same tree, where a picture could not tell the cause of a
 * difference. Expected values follow from the maps, masks, alphas and filters a node inherits from
 * its parents. Textures come from plain colours, raw pixels or a PNG that a test has just saved.
 */
#include "engine/runtime/log.h"
#include "engine/vexel/gauge.h"
#include "engine/vexel/render/batcher.h"
#include "engine/vexel/texture_atlas.h"
#include "tests/support/display_test.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>

namespace engine {
namespace {

using drawing = display_test;
using testing::ElementsAre;
using testing::HasSubstr;

// Drivers round differently by a level or two.
MATCHER_P(IsColor, expected, "") {
    // Compares blue, green and red one by one, since a difference of the whole numbers would weigh
    // the channels unequally. Bits above the lower 24 are not looked at.
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - (expected >> shift & 0xFF)) > 2) return false;
    return true;
}

TEST_F(drawing, FiltersNestAndStayInsideTheirSubtree) {
    // Brightness adds its share of 255 to each channel: -0.35 takes 89 off, so C0 80 40 becomes 67
    // 27 00. The inner filter is applied and clamped before the outer one. Thus 0.4 followed by
    // -0.4 turns C0 into 99, because 192 + 102 stops at 255 before 102 is taken off again.
    const struct {
        color_filter inner;
        color_filter outer;
        int expected;
    } cases[] = {
        {{}, {}, 0xC08040},
        {{}, GRAY_FILTER, 0x8A8A8A},
        {{.brightness = -0.35}, {}, 0x672700},
        {{.brightness = 1}, {}, 0xFFFFFF},
        {{.brightness = -1}, {.brightness = 0.5}, 0x808080},
        {{.brightness = 0.4}, {.brightness = -0.4}, 0x998040},
        {GRAY_FILTER, {.brightness = -0.2}, 0x575757},
    };
    auto* group = screen->add_child(make<sprite>());
    auto* box = add_box(group, {0, 0, 20, 20}, 0xC08040);
    add_box(screen, {20, 0, 20, 20}, 0xC08040);
    for (const auto& each : cases) {
        box->set_filter(each.inner);
        group->set_filter(each.outer);
        const screenshot shot = shoot();
        EXPECT_THAT(shot.pixel(10, 10), IsColor(each.expected));
        // The neighbour lies outside the group and is drawn after it, so a filter that leaked out
        // of its subtree would show here.
        EXPECT_THAT(shot.pixel(30, 10), IsColor(0xC08040));
    }
}

TEST_F(drawing, GreyWeighsGreenMostAndBlueLeast) {
    auto* box = add_box(screen, {0, 0, 20, 20}, 0);
    box->set_filter(GRAY_FILTER);
    // The three greys are 57, 183 and 15, which add up to 255, so the weights sum to one and white
    // stays white.
    for (const auto& [color, expected] : {std::pair{0xFF0000, 0x393939}, {0x00FF00, 0xB7B7B7}, {0x0000FF, 0x0F0F0F}}) {
        box->set_color(color);
        EXPECT_THAT(shoot().pixel(10, 10), IsColor(expected)) << std::hex << color;
    }
}

TEST_F(drawing, AlphaIsInheritedAndBrightnessRespectsIt) {
    screen->color = 0x0000FF;
    auto* group = screen->add_child(make<sprite>());
    group->set_alpha(0.5);
    group->set_filter(color_filter{.brightness = 1});
    add_box(group, {0, 0, 20, 20}, 0)->set_alpha(0.5);
    // The alphas multiply to 0.25 and the brightness turns the black box white. A quarter of white
    // over blue gives 0x40 in red and green and leaves blue full; brightness that ignored alpha
    // would give plain white.
    EXPECT_THAT(shoot().pixel(10, 10), IsColor(0x4040FF));
}

TEST_F(drawing, MasksNestAndMoveWithTheirNode) {
    auto* outer = screen->add_child(make<sprite>());
    outer->set_position(20, 10);
    outer->set_scale(2);
    // The mask is in the node's own units, so on screen it covers x from 20 to 80 and y from 10 to
    // 70, after the doubling and the move.
    outer->set_mask(rect{0, 0, 30, 30});
    add_box(outer, {0, 0, 100, 100}, 0xFF0000);
    // This mask starts at 20 + 2 * 20 = 60 on screen and would reach far beyond 80, but the
    // parent's mask still cuts it there.
    add_box(outer, {0, 0, 100, 100}, 0x00FF00)->set_mask(rect{20, 0, 100, 10});
    add_box(screen, {100, 100, 10, 10}, 0x0000FF);

    const screenshot shot = shoot();
    EXPECT_EQ(shot.pixel(59, 20), 0xFF0000U);
    EXPECT_EQ(shot.pixel(60, 20), 0x00FF00U);
    EXPECT_EQ(shot.pixel(80, 20), 0U);
    EXPECT_EQ(shot.pixel(70, 69), 0xFF0000U);
    EXPECT_EQ(shot.pixel(70, 70), 0U);
    EXPECT_EQ(shot.pixel(105, 105), 0x0000FFU);
}

TEST_F(drawing, GaugesKeepTheLeftOrTheBottom) {
    auto* bar = screen->add_child(make<gauge>(texture::from_color(100, 10, 0xFF0000)));
    auto* column = screen->add_child(make<gauge>(texture::from_color(10, 100, 0x00FF00), gauge_axis::vertical));
    // A ratio of 0.3 shows columns 0 to 29 of the bar and rows 70 to 99 of the column, so the
    // checks sit on both sides of each edge.
    bar->set_ratio(0.3);
    column->set_ratio(0.3);
    const screenshot shot = shoot();
    EXPECT_EQ(shot.pixel(29, 5), 0xFF0000U);
    EXPECT_EQ(shot.pixel(30, 5), 0U);
    EXPECT_EQ(shot.pixel(5, 69), 0U);
    EXPECT_EQ(shot.pixel(5, 70), 0x00FF00U);
    // The ratio trims what is drawn and not the size, so a layout around the gauge does not shift.
    EXPECT_EQ(bar->width(), 100);
}

TEST_F(drawing, AtlasFramesComeFromAFileAndOutliveTheAtlas) {
    auto* left = add_box(screen, {0, 0, 120, SIDE}, 0xFF0000);
    auto* right = add_box(screen, {120, 0, 120, SIDE}, 0x00FF00);
    ASSERT_TRUE(shoot().save_png(data_dir + "/sheet.png"));
    left->dispose();
    right->dispose();
    std::ifstream file(data_dir + "/sheet.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(file), {});

    // With a ppu of 2, two pixels of the sheet make one unit: the 40 by 20 pixels of coin9 become
    // a box of 20 by 10.
    texture_atlas* atlas = texture_atlas::from_xml(texture::from_bytes(png, "sheet"), R"(<TextureAtlas ppu="2">
        <SubTexture name="coin10" x="0" y="0" width="40" height="40"/>
        <SubTexture name="coin9" x="100" y="0" width="40" height="20"/></TextureAtlas>)");
    const auto run_of_frames = atlas->get_textures("coin");
    ASSERT_EQ(run_of_frames.size(), 2U);
    // The box of 20 by 10 identifies coin9. It comes before coin10 because the numbers in the
    // names are compared as numbers, although coin10 is first in the file and in alphabetical
    // order.
    EXPECT_EQ(run_of_frames[0]->box(), (rect{0, 0, 20, 10}));
    // The region is given in units within the frame. It begins 24 pixels into a frame that starts
    // at 100, hence at 124 in the green half; without the scale it would begin at 112, in the red.
    screen->add_child(make<image>(run_of_frames[0]->region({12, 0, 8, 10})));
    // A texture may be asked for in two ways: find_texture is silent about a missing name, while
    // get_texture also logs a problem.
    EXPECT_EQ(atlas->find_texture("optional"), nullptr);
    EXPECT_EQ(atlas->get_texture("gone"), nullptr);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("gone")));

    atlas->dispose();
    turn();
    // The image still shows its part of the sheet after the atlas is gone, so the region itself
    // keeps the pixels alive.
    EXPECT_EQ(shoot().pixel(4, 4), 0x00FF00U);
    screen->remove_children();
    turn();
    // With the last image removed and a turn passed, nothing may hold the sheet's memory any
    // longer.
    EXPECT_EQ(texture::live_bytes(), 0);

    // Sixty bytes include the header chunk of the PNG but not the whole picture. It is reported
    // and draws nothing, while the junk below is refused at once with a null pointer.
    screen->add_child(make<image>(texture::from_bytes(png.substr(0, 60), "torn")));
    EXPECT_EQ(shoot().pixel(4, 4), 0U);
    EXPECT_EQ(texture::from_bytes("\xFF\xD8 no picture at all", "junk"), nullptr);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("gone"), HasSubstr("torn"), HasSubstr("junk")));
}

// A plain picture is drawn straight from its node, one under a filter through its draw; a filter that changes nothing
// must leave the same quad under any parent.
TEST_F(drawing, PlainPicturesLandAsTheirMapsSayUnderAnyParent) {
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    // A region off the corner gives the quad texture coordinates that differ from the full 0 to 1
    // range, so a mix-up of the two would be seen.
    texture* picture = texture::from_pixels(4, 4, pixels)->region({1, 2, 2, 1});
    const struct {
        const char* parent;
        std::function<void(sprite&)> place;
        double alpha;
        std::size_t quads;
    } cases[] = {
        {"moved and scaled", [](sprite& in_group) { in_group.set_position(10, 20), in_group.set_scale(2, 3); }, 1, 2},
        {"mirrored", [](sprite& in_group) { in_group.set_scale(-1, 2); }, 1, 2},
        {"turned", [](sprite& in_group) { in_group.set_rotation(0.5); }, 1, 2},
        {"turned about a pivot", [](sprite& in_group) { in_group.set_rotation(-2), in_group.set_pivot(5, 7); }, 1, 2},
        {"faded", [](sprite& in_group) { in_group.set_alpha(0.5); }, 0.6, 2},
        {"flattened", [](sprite& in_group) { in_group.set_scale_y(0); }, 1, 0},
        {"greyed", [](sprite& in_group) { in_group.set_filter(GRAY_FILTER); }, 1, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.parent);
        auto* outer = screen->add_child(make<sprite>());
        each.place(*outer);
        // Under a plain group too, so that the parent's map reaches the pictures through a plain container.
        auto* group = outer->add_child(make<sprite>());
        group->set_position(-3, 1);
        // The plain picture is added first, so its four vertices come first in the frame and those
        // of the filtered twin follow.
        for (const bool filtered : {false, true}) {
            auto* shown = group->add_child(make<image>(picture));
            shown->set_position(3, 4);
            shown->set_scale(1.5, 0.5);
            shown->set_color(0x336699);
            shown->set_alpha(each.alpha);
            shown->set_blending(false);
            if (filtered) shown->set_filter(color_filter{});
        }

        batcher frame;
        frame.build(*screen, {}, {0, 0, SIDE, SIDE});
        const auto vertices = frame.vertices();
        ASSERT_EQ(vertices.size(), each.quads * 4);
        if (each.quads != 0) {
            EXPECT_EQ(frame.batches().size(), 1U);
            // Guards against comparing two quads that have both collapsed, which would agree
            // without proving anything.
            EXPECT_NE(vertices[0].x, vertices[3].x);
        }
        for (std::size_t corner = 0; corner < vertices.size() / 2; ++corner) {
            const vertex& plain = vertices[corner];
            // Four vertices make a quad, so the same corner of the filtered twin lies four places
            // further on.
            const vertex& other = vertices[corner + 4];
            EXPECT_NEAR(plain.x, other.x, 1e-4) << corner;
            EXPECT_NEAR(plain.y, other.y, 1e-4) << corner;
            EXPECT_EQ(plain.u, other.u);
            EXPECT_EQ(plain.v, other.v);
            EXPECT_EQ(plain.color, other.color);
            EXPECT_EQ(plain.shade, other.shade);
        }
        // Alone, the plain picture still tells the renderer that its batch needs the filters' shader.
        group->child_at(1)->dispose();
        frame.build(*screen, {}, {0, 0, SIDE, SIDE});
        // In the greyed case the filter comes from the parent, so the batch must be marked
        // although the picture has no filter of its own.
        if (each.quads != 0) EXPECT_EQ(frame.batches()[0].filtered, outer->filter().has_value());
        outer->remove_from_parent(true);
    }
}

TEST_F(drawing, SeveralTexturesShareADrawCallAndAnUnchangedFrameIsSkipped) {
    const std::uint32_t colors[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    std::vector<texture*> textures;
    for (const auto color : colors) textures.push_back(texture::from_color(10, 10, color));
    // The textures alternate from picture to picture, so batches that held a single texture would
    // need 20 draw calls.
    for (int index = 0; index < 20; ++index) screen->add_child(make<image>(textures[index % 4]))->set_x(index * 10);
    // One filtered picture among the plain ones must not split the batch either.
    screen->child_at(19)->set_filter(GRAY_FILTER);

    const screenshot shot = shoot();
    for (int index = 0; index < 4; ++index) EXPECT_EQ(shot.pixel(index * 10 + 5, 5), colors[index]);
    EXPECT_EQ(view().present(*screen).draw_calls, 1);
    EXPECT_FALSE(view().present(*screen).drawn);
    // Moving one node by a single unit is enough for the next present to draw again.
    screen->child_at(7)->set_y(1);
    EXPECT_TRUE(view().present(*screen).drawn);
}

TEST_F(drawing, AnUnsmoothedPictureTakesTheNearestTexelInABatchOfItsOwn) {
    // One black and one white texel, both opaque; scaled by 20 they meet at x = 20.
    const std::uint8_t pixels[] = {0, 0, 0, 255, 255, 255, 255, 255};
    texture* const black_white = texture::from_pixels(2, 1, pixels);
    for (const int row : {0, 10, 20}) {
        image* const shown = screen->add_child(make<image>(black_white));
        shown->set_position(0, row);
        shown->set_scale(20, 10);
    }
    image* const sharp = static_cast<image*>(screen->child_at(1));
    sharp->set_smoothing(false);

    batcher frame;
    frame.build(*screen, {}, {0, 0, SIDE, SIDE});
    // The first and the last row share their settings but cannot share a batch, because the sharp
    // row lies between them in drawing order.
    ASSERT_EQ(frame.batches().size(), 3U);
    EXPECT_TRUE(frame.batches()[0].smoothed);
    EXPECT_FALSE(frame.batches()[1].smoothed);
    EXPECT_TRUE(frame.batches()[2].smoothed);

    // Just left of the middle a smoothed picture blends in some white; the sharp one keeps black up to the middle.
    const screenshot shot = shoot();
    EXPECT_THAT(shot.pixel(19, 15), IsColor(0x000000));
    EXPECT_THAT(shot.pixel(20, 15), IsColor(0xFFFFFF));
    // The texel centres lie at 10 and 30, so the pixel centre at 19.5 is about 47 percent white,
    // far above the bound.
    EXPECT_GT(shot.pixel(19, 5) & 0xFF, 0x20U);
    EXPECT_GT(shot.pixel(19, 25) & 0xFF, 0x20U);
    sharp->set_smoothing(true);
    // Switching smoothing back on must reach the next frame, which blends the same pixel that was
    // black before.
    EXPECT_GT(shoot().pixel(19, 15) & 0xFF, 0x20U);
}

} // namespace
} // namespace engine
