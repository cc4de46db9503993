/*
 * Runs the bake on small sources written to a temporary folder and checks the files it leaves and
 * the faults it reports. The fixture gives each test a folder of its own for content, assets and
 * cache; a test writes sources, calls bake, then looks at faults_ and at the outputs read by
 * baked. One test goes round the jobs and renders a picture straight from a library, so that it
 * can compare single pixels.
 */
#include "tools/bake/art/composer.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class bake_test : public testing::Test {
protected:
    // mkdtemp writes the final name over the X's in its argument, so the pattern must be a
    // writable string.
    bake_test() {
        std::string pattern = (fs::temp_directory_path() / "packbound-bake-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    ~bake_test() override { fs::remove_all(folder_); }

    void source(const std::string& in_path, const std::string& in_text) {
        write_file(folder_ / "content" / in_path, in_text);
    }
    std::string baked(const std::string& in_path) const { return read_file(folder_ / "assets" / in_path); }

    // The cache stays the same whatever asset folder is given, so a second folder can be filled
    // from what an earlier bake made. faults_ holds the faults of the latest bake alone.
    oven_tally bake(const std::string& in_assets = "assets") {
        report found;
        const oven_tally tally = bake_content(folder_ / "content", {folder_ / in_assets, folder_ / "cache", {}}, found);
        faults_ = found.faults();
        return tally;
    }

    fs::path folder_;
    std::set<std::string> faults_;
};

TEST_F(bake_test, texts_keep_the_order_of_the_list_after_the_particles_and_unwritten_ones_stay_blank) {
    source("text/ids.list", "FIRST\nTXT_NAME_SUB_1\nUNWRITTEN\nLAST\n");
    // A bare bar parts the columns, one after a backslash belongs to the text, and = repeats the
    // column before it, which is how lang_tw gets {0}円. The lines stand in another order than the
    // list on purpose.
    source("text/a.txt", "LAST|\"{0}\"\\nx\\|y|{0}円|=|{0}元\nFIRST|a|b|c|d\nTXT_NAME_SUB_1|~|は|~|~\n");
    bake();
    EXPECT_THAT(faults_, ElementsAre());
    // A ~ gives an empty s, while an id without a line gets no s at all.
    EXPECT_EQ(baked("data/lang_eng.json"),
              "[{\"i\":\"TXT_NAME_SUB_1\",\"s\":\"\"},\n{\"i\":\"FIRST\",\"s\":\"a\"},\n{\"i\":\"UNWRITTEN\"},\n{"
              "\"i\":\"LAST\",\"s\":\"\\\"{0}\\\"\\nx|y\"}]\n");
    EXPECT_THAT(baked("data/lang_tw.json"), HasSubstr("{0}円"));
}

TEST_F(bake_test, a_broken_source_is_named_by_file_line_and_cause_while_the_rest_bakes) {
    const struct {
        const char *file, *text, *fault;
    } cases[] = {
        {"text/x.txt", "# note\nA|a|b|c", "x.txt:2: A has 3 languages"},
        {"text/x.txt", "A|{0}|{0}|{1}|{0}", "x.txt:1: A has other {n} markers in lang_tw"},
        {"text/x.txt", "B|a|b|c|d", "x.txt:1: 'B' is not in ids.list"},
        {"tables/x.json", "[{\"i\":1},\n{\"i\":}]", "x.json:2: "},
        {"audio/x.sound", "x.mp3: synth .1 no_such_wave", "x.sound:1: sox failed"},
        {"art/x.art", "atlas all\n  bad 8x8: oval 4 4 2 mauve", "x.art:2: 'mauve' is neither"},
        {"art/x.art", "atlas all\n  bad 8x8: M0 0L4", "x.art:2: a path lacks a number"},
        {"art/x.art", "def a: group {\ndef b: oval 0 0 1", "x.art:1: this '{' is never closed"},
        {"art/x.art", "def a: a\nskeleton s: a", "calls itself without end"},
        {"art/x.art", "skeleton a/s: oval 0 0 1\nskeleton b/s: oval 0 0 2", "x.art:2: the skeleton name 's'"},
    };
    source("text/ids.list", "A\n");
    // The broken art cases with a frame add it to this same atlas, so one bad frame must not cost
    // its neighbours their place.
    source("art/good.art", "atlas all\n  good 8x8: oval 4 4 2 #f00");
    for (const auto& each : cases) {
        // With the assets of the round before gone, the good frame is found only if this bake
        // delivers it again.
        fs::remove_all(folder_ / "assets");
        source(each.file, each.text);
        bake();
        EXPECT_THAT(faults_, ElementsAre(HasSubstr(each.fault)));
        EXPECT_THAT(baked("all.xml"), HasSubstr("name=\"good\""));
        fs::remove(folder_ / "content" / each.file);
    }
}

TEST_F(bake_test, only_what_a_change_reaches_is_baked_again_and_never_twice) {
    const std::string pictures = "pictures p\n  a.png 8x8: dot\n  b.jpg 8x8: oval 4 4 2 #0f0\n";
    source("art/a.art", "def dot: oval 4 4 2 #f00\n" + pictures);
    bake();
    const std::string before = baked("p/a.png");
    EXPECT_THAT(before.substr(0, 128), HasSubstr("ppu=1.5 w=8 h=8;"));
    EXPECT_THAT(baked("p/b.jpg").substr(0, 128), HasSubstr("ppu=1.5 w=8 h=8;"));
    EXPECT_EQ(bake().made, 0);
    // The new asset folder is empty, yet the shared cache fills it without making anything.
    EXPECT_EQ(bake("second checkout").made, 0);

    source("art/a.art", "def dot: oval 4 4 3 #f00\n" + pictures);
    // Only a.png draws dot; b.jpg has an oval of its own.
    EXPECT_EQ(bake().made, 1);
    EXPECT_NE(baked("p/a.png"), before);
    EXPECT_EQ(read_file(folder_ / "second checkout/p/a.png"), before);

    // An output that no source names any longer must leave the assets.
    source("art/a.art", "");
    bake();
    EXPECT_FALSE(fs::exists(folder_ / "assets/p/a.png"));
}

TEST_F(bake_test, drawings_are_placed_recoloured_mirrored_and_clipped) {
    // The tile lies at 4 to 6 in a group moved by 6, so at 10 to 12, and its mirror image at -6 to
    // -4, so at 0 to 2; both turn blue by the swap. The green child reaches past the red rect but
    // is cut at x 8 and y 2. The loop draws for i 1 and 3, at x 2 and 6.
    source("art/a.art", R"(
color red #f00
def tile c=red size=2: rect 0 0 $size (size) $c flat
pictures p ppu=1
  a.png 12x4
    group @6,0: tile @4,0 m red>#00f
    rect 4 0 4 2 red flat { rect 6 0 9 9 #0f0 }
    for i 0 3: if (i%2==1): tile #fff size=1 @(i*2),3
)");
    report found;
    const library art(folder_ / "content/art", found);
    const artwork& work = art.pictures.at(0);
    const canvas picture = cutout::framed("", compose(art, work).drawing, work.size, 1).render();
    const struct {
        int x, y;
        std::uint32_t argb;
    } expected[] = {{0, 0, 0xff0000ff}, {11, 1, 0xff0000ff}, {4, 0, 0xffff0000}, {7, 1, 0xff00ff00},
                    {7, 2, 0},          {0, 3, 0},           {2, 3, 0xffffffff}, {6, 3, 0xffffffff}};
    for (const auto& each : expected) EXPECT_EQ(picture.pixel(each.x, each.y), each.argb) << each.x << "," << each.y;
}

TEST_F(bake_test, one_skeleton_drawing_may_lie_in_two_folders_under_its_one_name) {
    source("art/a.art", "skeleton a/s ppu=2: oval 0 0 1\nskeleton b/s ppu=2: oval 0 0 1");
    bake();
    EXPECT_TRUE(faults_.empty());
    EXPECT_FALSE(baked("images/kinemo/a/s.dbswf").empty());
    EXPECT_EQ(baked("images/kinemo/a/s.dbswf"), baked("images/kinemo/b/s.dbswf"));
}

TEST_F(bake_test, a_skeleton_scales_and_mirrors_its_motion_with_its_bones) {
    // With s=2 the arm lies 2*(-12+10) = -4 from its body, and its mirror image at x -16. Times
    // are shares of the 2 seconds, so .25 becomes 0.5.
    source("art/a.art", R"(
def figure
  bone body 0 -10: oval 0 -10 5 #f00; bone arm 8 -12 m: oval 8 -8 2 #f00
  part glove arm: oval 8 -8 3 #0f0
  anim "skill point" 2: arm,arm2,tail r 0 .25:30 0; body y 0 -3
skeleton monster/imp: figure s=2; skin pale body { figure s=2 tint=#fff }
)");
    bake();
    EXPECT_THAT(faults_, ElementsAre());
    const std::string whole = baked("images/kinemo/monster/imp.dbswf");
    // Leaves out the first 8 bytes and all from the first PNG signature on, so that the searches
    // see only the text between.
    const std::string file = whole.substr(8, whole.find("\x89PNG") - 8);
    EXPECT_THAT(file, HasSubstr(R"({"name":"arm2","parent":1,"x":-16,"y":-4,)"));
    EXPECT_THAT(file, HasSubstr(R"({"bone":2,"property":"rotation","ease":"smooth","keys":[[0,0],[0.5,30],[2,0]]})"));
    EXPECT_THAT(file, HasSubstr(R"({"bone":3,"property":"rotation","ease":"smooth","keys":[[0,0],[0.5,-30],[2,0]]})"));
    EXPECT_THAT(file, HasSubstr(R"("property":"y","ease":"smooth","keys":[[0,0],[2,-6]])"));
    EXPECT_THAT(file, HasSubstr("parts/glove"));
    EXPECT_THAT(file, HasSubstr("parts/pale"));
    EXPECT_THAT(file, testing::ContainsRegex(R"("bone":3,"frame":[0-9]+,"skin":)"));
    // The track also names tail, which is no bone of this figure and must leave no trace.
    EXPECT_THAT(file, Not(HasSubstr("\"bone\":-1")));
}

} // namespace
} // namespace bake
