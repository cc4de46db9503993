#include "engine/vexel/sprite.h"
#include "engine/vexel/text_field.h"
#include "tests/support/display_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A card whose rim, 10 units wide, keeps its lines in.
class card : public quad {
public:
    card(double in_width, double in_height) : quad(in_width, in_height, 0x203040) {}
    std::optional<rect> room() const override { return rect{10, 10, width() - 20, height() - 20}; }
};

class layout_check : public display_test {
protected:
    card* add_card(container* in_parent, const rect& in_box) {
        card* made = in_parent->add_child(make<card>(in_box.width, in_box.height));
        made->set_position(in_box.x, in_box.y);
        return made;
    }
    text_field* add_text(container* in_parent, const rect& in_box, const std::string& in_text) {
        text_field* made =
            in_parent->add_child(make<text_field>(in_box.width, in_box.height, in_text, text_format{"", 20, 0xFFFFFF}));
        made->set_position(in_box.x, in_box.y);
        return made;
    }
};

TEST_F(layout_check, SeesATextRunningPastItsCardButNotOneInsideIt) {
    sprite* row = screen->add_child(make<sprite>());
    add_card(row, {20, 20, 120, 80});
    // Its box reaches over the rim and past the card's bottom; the text fills it.
    add_text(row, {30, 30, 100, 84}, "A long ability line that runs on and on");
    sprite* other = screen->add_child(make<sprite>());
    add_card(other, {20, 120, 120, 80});
    add_text(other, {30, 130, 100, 60}, "Fits");
    EXPECT_THAT(screen->layout_faults(), ElementsAre(HasSubstr("runs past")));
}

TEST_F(layout_check, SeesATextPastTheScreenWithoutAHolder) {
    add_text(screen.get(), {180, 100, 120, 30}, "Offside");
    EXPECT_THAT(screen->layout_faults(), ElementsAre(HasSubstr("runs past the screen: Offside")));
}

// A blank that opens the line holds no letter: a box that starts past the edge keeps its letters in view.
TEST_F(layout_check, LetsABlankOpenALineAtTheScreensEdge) {
    add_text(screen.get(), {-2, 100, 200, 30}, " Edge");
    add_text(screen.get(), {-2, 140, 200, 30}, "Cut");
    EXPECT_THAT(screen->layout_faults(), ElementsAre(HasSubstr("runs past the screen: Cut")));
}

TEST_F(layout_check, SeesAPictureOverATextsMiddleButNotABadgeAtItsCorner) {
    add_text(screen.get(), {20, 20, 200, 40}, "Covered title");
    add_box(screen.get(), {60, 10, 120, 60});
    add_text(screen.get(), {20, 120, 200, 40}, "Badged name");
    add_box(screen.get(), {12, 112, 24, 24});
    // A toast lies over what is there for a moment.
    add_text(screen.get(), {20, 180, 200, 40}, "Under a toast");
    sprite* toast = screen->add_child(make<sprite>());
    toast->set_fleeting(true);
    add_box(toast, {0, 170, SIDE, 60});
    EXPECT_THAT(screen->layout_faults(), ElementsAre("text covered by a plain rectangle: Covered title"));
}

TEST_F(layout_check, LetsAWindowCoverTheOneBeneathButNotABarOverBoth) {
    const auto add_window = [&] {
        sprite* window = screen->add_child(make<sprite>());
        // A touch catcher over the whole screen makes it a window.
        add_box(window, {0, 0, SIDE, SIDE})->set_alpha(0.01);
        return window;
    };
    sprite* below = add_window();
    add_text(below, {20, 20, 200, 40}, "Under the bar");
    add_text(below, {20, 120, 200, 40}, "Under the window");
    sprite* above = add_window();
    add_box(above, {0, 100, SIDE, 80});
    sprite* bar = screen->add_child(make<sprite>());
    add_box(bar, {0, 10, SIDE, 60});
    EXPECT_THAT(screen->layout_faults(), ElementsAre(HasSubstr("covered by a plain rectangle: Under the bar")));

    // A dimmer puts what lies beneath out of play.
    add_box(screen.get(), {0, 0, SIDE, SIDE}, 0)->set_alpha(0.5);
    EXPECT_THAT(screen->layout_faults(), IsEmpty());
}

TEST_F(layout_check, TakesWhatADimmerAroundAHoleDarkensForOutOfPlay) {
    add_text(screen.get(), {20, 20, 200, 40}, "Darkened title");
    add_text(screen.get(), {20, 120, 200, 40}, "In the hole");
    sprite* mask = screen->add_child(make<sprite>());
    add_box(mask, {0, 0, SIDE, 100})->set_alpha(0.6);
    add_box(mask, {0, 180, SIDE, SIDE - 180})->set_alpha(0.6);
    add_box(screen.get(), {60, 110, 120, 60});
    EXPECT_THAT(screen->layout_faults(), ElementsAre("text covered by a plain rectangle: Darkened title",
                                                     "text covered by a plain rectangle: In the hole"));

    for (const auto& piece : mask->children()) piece->set_dimming(true);
    EXPECT_THAT(screen->layout_faults(), ElementsAre("text covered by a plain rectangle: In the hole"));

    // What stands above the darkened part does not bring the text beneath back into play.
    add_box(screen.get(), {40, 10, 160, 60});
    EXPECT_THAT(screen->layout_faults(), ElementsAre("text covered by a plain rectangle: In the hole"));
}

} // namespace
} // namespace engine
