#include <gtest/gtest.h>
#include <set>

#include "engine/vexel/fonts.h"
#include "game/common_lib/font/font_finder.h"
#include "tests/support/engine_test.h"

namespace packbound {
namespace {

struct fonts_test : engine_test {};

// The vector kinds are named before the package is read, and the completion follows once it is in.
TEST_F(fonts_test, the_package_face_is_named_before_it_arrives) {
    font_manager& manager = font_manager::getInstance();
    EXPECT_EQ(font_finder::title_font_vexel(), "") << "nothing is named before the start";
    int completions = 0;
    manager.add_event_listener(font_manager::EVENT_COMPLETE_LOAD, owner(), [&] { ++completions; });
    manager.init();
    EXPECT_EQ(completions, 0);
    for (const std::string& answer :
         {font_finder::title_font_vexel(), font_finder::string_font_vexel(), font_finder::number_font_vexel()})
        EXPECT_EQ(answer, "notosans");
    EXPECT_EQ(font_finder::name_font_vexel(), "arial");
    EXPECT_EQ(manager.get_font_name(2), "");
    run(0.1);
    EXPECT_EQ(completions, 1);
}

// A bitmap font is built once, and its texture outlives the shipped picture it was made from.
TEST_F(fonts_test, a_bitmap_font_is_built_once_and_registered_at_every_request) {
    bitmap_font_vexel& shipped = bitmap_font_vexel::getInstance();
    engine::bitmap_font* const floor = shipped.get_floor_font();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(shipped.get_floor_font(), floor);
    EXPECT_EQ(font_finder::floor_font(), floor->name());
    EXPECT_EQ(engine::fonts::getInstance().find_bitmap_font(floor->name()), floor);
    ASSERT_NE(floor->picture(), nullptr);
    EXPECT_NE(floor->picture()->sheet(), nullptr);
    const std::string names[] = {font_finder::floor_font(), font_finder::bitmap_number_font(),
                                 font_finder::bitmap_number_bold_font(), shipped.get_font()->name()};
    EXPECT_EQ(std::set<std::string>(std::begin(names), std::end(names)).size(), 4U) << "four distinct names";
}

} // namespace
} // namespace packbound
