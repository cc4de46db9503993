/*
 * Tests bone-animated figures from the packed file to the drawn picture: parsing, skins, playing
 * and the clock that advances them. Every test builds on the one small figure below, whose sizes
 * are chosen so that bounds can be worked out by hand. The fixture packs it with a white picture
 * in memory, and the tests then advance time themselves or through the shared clock.
 */
#include "engine/kinemo/world_clock.h"
#include "engine/runtime/log.h"
#include "tests/support/display_test.h"

#include <fstream>

namespace engine::kinemo {
namespace {

// A 20 x 20 body standing on the origin, with a 10 x 10 hand 20 units to its right.
constexpr std::string_view FIGURE = R"({"ppu": 2,
    "frames": [{"name": "body", "x": 0, "y": 0, "width": 40, "height": 40, "left": -10, "top": -20},
               {"name": "hand", "x": 0, "y": 0, "width": 20, "height": 20, "left": 0, "top": -10},
               {"name": "parts/club", "x": 0, "y": 0, "width": 80, "height": 20, "left": 0, "top": -10},
               {"name": "parts/slim", "x": 0, "y": 0, "width": 2, "height": 2, "left": 0, "top": 0}],
    "bones": [{"name": "root", "parent": -1}, {"name": "hand", "parent": 0, "x": 20}],
    "slots": [{"bone": 0, "frame": 0}, {"bone": 1, "frame": 1}],
    "skin_slots": [{"skin": 3, "bone": 0, "frame": 1}, {"skin": 3, "bone": 1, "frame": 2}],
    "animations": [
        {"name": "walk", "duration": 1, "loop": true,
         "tracks": [{"bone": 0, "property": "x", "ease": "in", "keys": [[0, 0], [1, 100]]}]},
        {"name": "attack", "duration": 0.5, "loop": false,
         "tracks": [{"bone": 0, "property": "rotation", "ease": "linear", "keys": [[0, 0], [0.5, 90]]}]}]})";

class skeleton : public display_test {
protected:
    // Lays out a file as the mark PBSK, the description's length in four bytes, the description
    // and then the PNG. The picture is wholly white and opaque and as large as the frames need, so
    // any drawn part shows as white.
    std::string packed(std::string_view in_description) {
        screenshot{80, 40, std::vector<std::uint8_t>(80 * 40 * 4, 255)}.save_png(data_dir + "/white.png");
        std::ifstream png(data_dir + "/white.png", std::ios::binary);
        std::string file = "PBSK";
        // The length goes lowest byte first: 300 becomes 2C 01 00 00. The cast keeps only the low
        // eight bits of each shift.
        for (const int shift : {0, 8, 16, 24}) file += static_cast<char>(in_description.size() >> shift);
        return file.append(in_description).append(std::istreambuf_iterator<char>(png), {});
    }

    armature* add_figure() { return screen->add_child(make<armature>(skeleton_data::parse("figure", packed(FIGURE)))); }

    world_clock& clock = world_clock::getInstance();
};

// The four files are a good one, one cut off inside its description, one whose slot names bone 7
// of two, and one too short for a header. Their answers must come in that order, and none before
// the next turn.
TEST_F(skeleton, ParsingAnswersLaterAndBrokenFilesGiveNull) {
    std::string stray_bone(FIGURE);
    // Finds the hand's slot, the first place with this text, and replaces exactly its 9
    // characters.
    stray_bone.replace(stray_bone.find(R"("bone": 1)"), 9, R"("bone": 7)");
    std::vector<bool> parsed;
    for (const std::string& file :
         {packed(FIGURE), packed(FIGURE).substr(0, 300), packed(stray_bone), std::string("x")})
        skeleton_data::parse_async("figure", file,
                                   {owner(), [&](skeleton_data* in_data) { parsed.push_back(in_data); }});
    EXPECT_TRUE(parsed.empty());
    turn();
    EXPECT_EQ(parsed, (std::vector{true, false, false, false}));
}

TEST_F(skeleton, ASkinRedrawsEveryBone) {
    armature* figure = add_figure();
    // Frame 3, parts/slim, is a skin: setting it on the root alone also gives the hand bone a new
    // picture.
    EXPECT_TRUE(figure->get_bone("root")->set_picture("parts/slim"));
    // The root now shows the hand's frame, 0 to 10, and the hand bone at 20 shows the club, 80
    // pixels or 40 units wide, so the figure reaches from 0 to 60.
    EXPECT_EQ(figure->bounds(), (rect{0, -10, 60, 10}));
}

TEST_F(skeleton, BonesHideAndSwapForOneArmatureOnly) {
    skeleton_data* data = skeleton_data::parse("figure", packed(FIGURE));
    auto* armed = screen->add_child(make<armature>(data));
    const auto bare = make<armature>(data);
    // Both figures must go on working after the data they were made from is disposed of.
    data->dispose();
    turn();
    EXPECT_TRUE(armed->get_bone("hand")->set_picture("parts/club"));
    EXPECT_EQ(bare->bounds(), (rect{-10, -20, 40, 20}));
    // The body begins at -10 and the club ends at 20 + 40, which makes 70; the other figure keeps
    // its hand and its width of 40.
    EXPECT_EQ(armed->width(), 70);
    EXPECT_FALSE(armed->get_bone("hand")->set_picture("parts/none"));
    EXPECT_EQ(problems().size(), 1U);

    armed->set_position(50, 50);
    // Hiding a bone must not hide its child: the body's pixel turns empty, while the club, now
    // from 70 to 110, is still drawn and hit at 105.
    armed->get_bone("root")->set_visible(false);
    const screenshot shot = shoot();
    EXPECT_EQ(shot.pixel(50, 45), 0U);
    EXPECT_EQ(shot.pixel(105, 45), 0xFFFFFFU);
    EXPECT_EQ(screen->hit_test({105, 45}), armed);
}

TEST_F(skeleton, LoopsWrapAndOtherAnimationsEndOnceInTheirLastPose) {
    armature* figure = add_figure();
    std::vector<std::string> ends;
    figure->add_event_listener(armature::COMPLETE, owner(),
                               [&](const std::string& in_name) { ends.push_back(in_name); });
    figure->play("walk");
    figure->set_time_scale(1.5);
    figure->advance_time(1);
    // One second at 1.5 times the speed wraps to 0.5 in the loop, and easing in gives 0.5 squared,
    // a quarter of 100.
    EXPECT_NEAR(figure->bounds().x, 25 - 10, 1e-9);
    EXPECT_FALSE(figure->play("fly"));

    figure->play("attack");
    figure->set_time_scale(1);
    for (int frame = 0; frame < 30; ++frame) figure->advance_time(FRAME_SECONDS);
    EXPECT_FALSE(figure->is_playing());
    // Time after the end must neither report the end again nor move the pose. The list below also
    // shows that the wrap of walk reported none.
    figure->advance_time(1);
    EXPECT_EQ(ends, std::vector<std::string>{"attack"});
    // Turned by 90 degrees, the hand's far edge, 30 units to the right, points down.
    EXPECT_NEAR(figure->bounds().bottom(), 30, 1e-9);
}

TEST_F(skeleton, ArmaturesMayComeAndGoFromInsideAnAnimationEnd) {
    armature* first = add_figure();
    armature* victim = add_figure();
    armature* repeater = add_figure();
    // The repeater is added twice on purpose; the clock must still advance it once in a pass.
    for (armature* figure : {first, victim, repeater, repeater}) {
        figure->play("attack");
        clock.add(figure);
    }
    int repeats = 0;
    // The handler belongs to the figure it disposes of and uses its captures afterwards, so it
    // must stay alive until it returns. The eight new figures make the clock's list grow while it
    // is being walked.
    first->add_event_listener(armature::COMPLETE, first, [&] {
        first->dispose();
        victim->dispose();
        for (int count = 0; count < 8; ++count) clock.add(add_figure());
    });
    // The victim is disposed of before its own turn in the same pass, so its end must not be
    // heard.
    victim->add_event_listener(armature::COMPLETE, owner(), [] { ADD_FAILURE(); });
    repeater->add_event_listener(armature::COMPLETE, owner(), [&] {
        ++repeats;
        clock.remove(repeater);
        repeater->play("attack");
        clock.add(repeater);
    });
    clock.advance_time(1);
    // Having removed and added itself during the pass, the repeater must wait for the next one;
    // otherwise its new attack would end at once and count again.
    EXPECT_EQ(repeats, 1);
    turn();
    clock.advance_time(1);
    clock.remove(repeater);
    clock.advance_time(1);
    // The second pass brought the second end, and the handler added the repeater again; after the
    // removal the third pass must leave it alone.
    EXPECT_EQ(repeats, 2);
}

} // namespace
} // namespace engine::kinemo
