/*
 * Checks the large pictures by the size noted in their first bytes, and the moving scenery by its
 * loop flags. The story's pictures are found through the game's own story managers; the field's
 * pictures and the scenery are listed here. expect_picture() reports a bad picture and returns, so
 * the rest are still checked.
 */
#include "engine/kinemo/armature.h"
#include "engine/kinemo/rig.h"
#include "engine/runtime/files.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "tests/content/content_test.h"

namespace {

using namespace packbound;

/// The large pictures and the moving scenery of the field and the story.
class places : public content_test {
protected:
    /// The size is written as the baker notes it at the start of every picture.
    static void expect_picture(const std::string& in_path, const std::string& in_size) {
        const auto file = engine::read_file(engine::asset_path("images/" + in_path));
        ASSERT_TRUE(file) << in_path;
        // Only the first 128 bytes are searched, which keeps the picture's own data out of it. The
        // semicolon ends the number, so "h=102" would not match "h=1024;".
        EXPECT_NE(file->substr(0, 128).find(in_size + ";"), std::string::npos) << in_path << " is not " << in_size;
    }
};

TEST_F(places, every_story_page_and_note_has_a_picture_of_the_size_that_its_words_expect) {
    int pages = 0;
    // Pages are numbered from 1 within each scene, while `pages` runs on across all scenes.
    for (const auto& scene : logic::story::story_manager::getInstance().item_vec())
        for (int page = 1; page <= scene.img_count(); ++page, ++pages)
            expect_picture(scene.full_img_path() + std::to_string(page) + ".jpg", "w=768 h=1024");
    // The total guards the loop: an empty or shortened story list would otherwise pass. It has to
    // change when pages are added or removed.
    EXPECT_EQ(pages, 73);

    const int notes = logic::story_note::story_note_manager::getInstance().item_length();
    EXPECT_EQ(notes, 22);
    // Notes are numbered from 0, unlike pages, so the last of the 22 is 21.png.
    for (int note = 0; note < notes; ++note)
        expect_picture("full_img/story/note/" + std::to_string(note) + ".png", "w=654 h=822");
}

TEST_F(places, every_picture_of_the_field_has_the_height_at_which_its_seams_close) {
    for (int region = 1; region <= 10; ++region)
        expect_picture("full_img/game/" + std::to_string(region) + ".jpg", "w=768 h=1027");
    expect_picture("full_img/game/blood/bg_btm.jpg", "w=768 h=1027");
    expect_picture("full_img/infinite_bridge/bg.png", "w=768 h=1027");
    // Both folders hold the same three names at the same size, which makes six pictures.
    for (const std::string folder : {"full_img/result/", "full_img/infinite_bridge/revival/"})
        for (const char* const name : {"1.jpg", "2.jpg", "3.jpg"}) expect_picture(folder + name, "w=768 h=697");
    expect_picture("full_img/result/gateway.png", "w=768 h=540");
    expect_picture("full_img/boss_stage/2.jpg", "w=768 h=765");
    expect_picture("full_img/boss_stage/1.jpg", "w=768 h=762");
}

TEST_F(places, doors_and_the_chest_come_to_rest_and_torches_keep_burning) {
    // One skeleton can hold both sorts: the door loops in "idle" but must stop after "open",
    // "open_fast" and "close".
    const struct {
        std::string file, animation;
        bool loops;
    } cases[] = {
        {"game_ui/door", "idle", true},        {"game_ui/door", "open", false},
        {"game_ui/door", "open_fast", false},  {"game_ui/door", "close", false},
        {"reward/reward_box", "normal", true}, {"reward/reward_box", "touch", false},
        {"game_ui/torch_type2", "left", true}, {"game_ui/torch_type2", "right", true},
        {"game_ui/torch", "normal", true},     {"game_ui/torch_boss", "normal", true},
    };
    for (const auto& each : cases) {
        // Names the file and animation in a failure, as the assertions below do not. A failed
        // ASSERT here ends the test, leaving later cases unchecked.
        SCOPED_TRACE(each.file + " " + each.animation);
        const auto file = engine::read_file(engine::asset_path("images/kinemo/" + each.file + ".dbswf"));
        ASSERT_TRUE(file);
        engine::kinemo::skeleton_data* const data = engine::kinemo::skeleton_data::parse(each.file, *file);
        const auto* animation = data->contents().find_animation(each.animation);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->loop, each.loops);
    }
}

} // namespace
