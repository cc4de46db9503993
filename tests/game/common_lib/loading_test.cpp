/*
 * Exercises loading from the raw file reads up to what the player sees: shared picture reads, the
 * one-at-a-time queue, picture widgets, atlases, skeletons with their user counts, and the loading
 * circle and curtain. A test makes its requests, lets run() advance the game so that reads and
 * fades progress, and then compares what the callbacks recorded. The managers are singletons, so
 * within a test whatever one step leaves in memory or in flight decides how the next request is
 * answered.
 */
#include <gmock/gmock.h>
#include <stdexcept>

#include "engine/runtime/log.h"
#include "engine/vexel/asset_store.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/common_lib/kinemo_loader/kinemo_loader_queue.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/loading/loading_curtain.h"
#include "game/loading/loading_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "tests/support/game_test.h"
#include "tests/support/kinemo_probe.h"
#include "tests/support/own_assets.h"

namespace packbound {
namespace {

using testing::ElementsAre;

const std::string PICTURE = "images/popups/notice/notice.png";
const std::string OTHER_PICTURE = "images/common_popup/common_popup.png";
const std::string SKELETON = "kinemo/loading/loading";
// The skeleton's data is counted and freed under this name, not under its path, which is why the
// user counts below ask for "loading".
const std::string SKELETON_ARMATURE = "loading";

// Callbacks of different kinds write into one list of strings, so a single comparison covers which
// callback ran, for which path and in what order.
struct loading_test : game_test {
    file_loader& files() { return file_loader::getInstance(); }
    loading_manager& signs() { return loading_manager::getInstance(); }
    engine::sprite* root() { return game_manager::getInstance().vexel_root(); }
    // Two calls give two distinct callbacks although they do the same thing. A test that wants to
    // withdraw one later has to keep the object it passed, as the withdrawal test does.
    file_loader::img_callback note() {
        return {owner(), [this](const std::string& in_url, engine::texture* in_picture) {
                    answers.push_back(in_picture ? in_picture->name() : "none " + in_url);
                    // The reference keeps the texture object alive after the callback returns, so
                    // tests can still compare or dispose it.
                    if (in_picture) pictures.emplace_back(in_picture);
                }};
    }

    file_loader::fail_callback failed() {
        return {owner(), [this](const std::string& in_url) { answers.push_back("failed " + in_url); }};
    }
    // The content is ignored, so a null pointer would be recorded just as data is; this callback
    // proves an answer, not its bytes.
    file_loader::bytes_callback note_bytes() {
        return {owner(),
                [this](const std::string& in_url, const std::string*) { answers.push_back("bytes " + in_url); }};
    }

    /// The loading circle's skeleton file, read while nobody holds its data.
    std::string skeleton_bytes() {
        // The callback writes to this local by reference, so the run below has to complete the
        // read before the function returns. If nothing arrives the string stays empty, and callers
        // assert on that before going on.
        std::string bytes;
        files().load_obj(kinemo_file_url(SKELETON), {owner(), [&](const std::string&, const std::string* in_bytes) {
                                                         if (in_bytes) bytes = *in_bytes;
                                                     }});
        run(1);
        // The forced removal drops the data whoever uses it, so user counts start from zero and
        // the next request for the name finds nothing parsed.
        kinemo_factory::getInstance().remove_data("loading", "loading", true);
        return bytes;
    }

    std::vector<std::string> answers;
    std::vector<engine::ref<engine::texture>> pictures;
};

TEST_F(loading_test, a_picture_is_shared_by_its_waiters_and_a_failure_answers_only_the_read_that_failed) {
    // The request that starts the read decides whether the picture is disposed of afterwards. It
    // passes false here, so the waiter's true has no effect and the picture is still found in
    // memory further down.
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, false), file_loader::RESULT_LOADING_OK);
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_ADD_READY_VEC);
    EXPECT_EQ(files().load_img("nowhere.png", note(), failed(), true), file_loader::RESULT_LOADING_OK);
    // The waiter's failure callback is not kept: it waits for the next read of the path.
    EXPECT_EQ(files().load_img("nowhere.png", note(), failed(), true), file_loader::RESULT_ADD_READY_VEC);
    EXPECT_TRUE(files().load_obj("nowhere.atlas", note_bytes(), failed()));
    EXPECT_TRUE(answers.empty());
    std::vector<double> progress;
    files().add_event_listener(file_loader::EVENT_PROGRESS, owner(), [&](double in_loaded, double in_total) {
        // Loaded and total are equal because the report comes for a finished read; the two failing
        // paths report nothing.
        EXPECT_EQ(in_loaded, in_total);
        progress.push_back(in_total);
    });
    run(0.1);
    EXPECT_THAT(progress, ElementsAre(testing::Gt(0))) << "one report for the picture that was read";
    // Five requests give four answers: the second one for nowhere.png is still waiting. The order
    // between separate reads is left open.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(PICTURE, PICTURE, "failed nowhere.png", "failed nowhere.atlas"));
    EXPECT_EQ(pictures.size(), 2U);
    EXPECT_THAT(engine::problems(), testing::Contains("missing file: nowhere.png"));

    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_IMG_EXIST);
    EXPECT_TRUE(files().dispose_img(PICTURE));
    // The second disposal finds nothing left to drop and says so.
    EXPECT_FALSE(files().dispose_img(PICTURE));
    EXPECT_EQ(files().load_img("", note(), nullptr, true), file_loader::RESULT_FAIL);
    EXPECT_FALSE(files().load_obj("", note_bytes()));
    EXPECT_FALSE(files().load_swf("", note_bytes()));

    // Other kinds share nothing: two requests for one path are two reads and two answers.
    answers.clear();
    EXPECT_TRUE(files().load_swf(OTHER_PICTURE, note_bytes()));
    EXPECT_TRUE(files().load_obj(OTHER_PICTURE, note_bytes()));
    run(0.1);
    EXPECT_THAT(answers, ElementsAre("bytes " + OTHER_PICTURE, "bytes " + OTHER_PICTURE));
}

// The failure is told while its read is still in flight, so a request for the path made then waits behind it.
TEST_F(loading_test, a_request_made_in_a_failure_callback_waits_behind_the_failed_read) {
    // Left empty until the callback runs, so a failure that is never told also fails the
    // comparison below.
    std::optional<file_loader::img_result> again;
    const file_loader::fail_callback retry{owner(), [&](const std::string& in_url) {
                                               answers.push_back("failed " + in_url);
                                               // The nested request starts no read of its own, so
                                               // it gets neither a picture nor a failure during
                                               // this run.
                                               again = files().load_img(in_url, note(), nullptr, true);
                                           }};
    files().load_img("nowhere.png", note(), retry, true);
    run(0.1);
    EXPECT_EQ(again, file_loader::RESULT_ADD_READY_VEC);
    EXPECT_THAT(answers, ElementsAre("failed nowhere.png")) << "the waiter gave no failure callback, so it waits";
}

// A file that arrives but is no picture fails as a missing one does, so a queue waiting on it goes on.
TEST_F(loading_test, a_file_that_is_no_picture_answers_the_failure_callback_and_the_queue_goes_on) {
    // The file exists and its bytes do arrive; it is turning them into a picture that fails.
    const std::string not_a_picture = "images/atlas/common.xml";
    EXPECT_EQ(files().load_img(not_a_picture, note(), failed(), true), file_loader::RESULT_LOADING_OK);
    EXPECT_EQ(files().load_img(not_a_picture, note(), failed(), true), file_loader::RESULT_ADD_READY_VEC);
    run(0.1);
    EXPECT_THAT(answers, ElementsAre("failed " + not_a_picture)) << "its waiter keeps waiting";
    // Nothing was put in memory for the path, so there is nothing to dispose of.
    EXPECT_FALSE(files().dispose_img(not_a_picture));

    answers.clear();
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    queue.add_load_img("", "images/common_popup/common_popup.xml", note());
    // This entry stands behind one that cannot become a picture, so its answer proves that the
    // queue moved on by itself.
    queue.add_load_img("", PICTURE, note());
    run(0.2);
    EXPECT_THAT(answers, ElementsAre(PICTURE));
}

TEST_F(loading_test, each_answer_is_a_picture_of_its_own_and_a_disposed_one_is_read_again) {
    // The first request asks for disposal: both answers come, then the picture leaves memory.
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_LOADING_OK);
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, false), file_loader::RESULT_ADD_READY_VEC);
    run(0.1);
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[0]->sheet(), pictures[1]->sheet()) << "the pixels are shared, not copied";
    // The request that started the read asked for disposal, and the waiter's false did not
    // overrule it.
    EXPECT_FALSE(files().dispose_img(PICTURE));
    pictures[0]->dispose();
    EXPECT_NE(pictures[1]->sheet(), nullptr) << "the other holder keeps its picture";

    // A picture read again is shown, and kept, while it is still on the screen.
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, false), file_loader::RESULT_LOADING_OK);
    run(0.1);
    answers.clear();
    // The disposal flag is set here too, but it counts for a request that starts a read, not for
    // one answered from memory.
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_IMG_EXIST);
    EXPECT_THAT(answers, ElementsAre(PICTURE)) << "answered inside the request";
    EXPECT_TRUE(files().dispose_img(PICTURE)) << "the answer from memory leaves it there";
}

// A screen that breaks in its answer does not break the loader: the rest of that read's answers is skipped, and the
// picture it brought is answered from memory to the next requests.
TEST_F(loading_test, a_fault_in_an_answer_stays_inside_the_loader) {
    const file_loader::img_callback faulty{
        owner(), [](const std::string&, engine::texture*) { throw std::runtime_error("a broken screen"); }};
    EXPECT_EQ(files().load_img(PICTURE, faulty, nullptr, false), file_loader::RESULT_LOADING_OK);
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_ADD_READY_VEC);
    run(0.1);
    EXPECT_TRUE(answers.empty());
    // The fault is contained on the memory path as well: the call returns its normal result
    // instead of throwing at the requester.
    EXPECT_EQ(files().load_img(PICTURE, faulty, nullptr, true), file_loader::RESULT_IMG_EXIST);
    EXPECT_EQ(files().load_img(PICTURE, note(), nullptr, true), file_loader::RESULT_IMG_EXIST);
    // Two recording requests were made but one answer came. The one that waited behind the faulty
    // callback is lost and is not made up for by the later requests.
    EXPECT_THAT(answers, ElementsAre(PICTURE));
}

TEST_F(loading_test, a_callback_withdrawn_hears_nothing_while_its_load_goes_on) {
    // Kept in a variable because the same callback goes into two loads and is then withdrawn from
    // both with one call.
    const file_loader::img_callback withdrawn = note();
    files().load_img(PICTURE, withdrawn, failed(), false);
    files().load_img(PICTURE, note(), nullptr, true);
    files().load_img(OTHER_PICTURE, withdrawn, nullptr, true);
    files().load_obj("nowhere.atlas", note_bytes(), failed());
    EXPECT_TRUE(files().reset_callback(withdrawn));
    // Withdrawing a callback that no load holds is answered with true as well, so the result does
    // not tell whether one was found.
    EXPECT_TRUE(
        files().reset_callback(file_loader::img_callback{owner(), [](const std::string&, engine::texture*) {}}));
    run(0.1);
    // The withdrawn callback had been placed first on PICTURE and alone on OTHER_PICTURE; the
    // waiter behind it and the unrelated read are still answered.
    EXPECT_THAT(answers, ElementsAre(PICTURE, "failed nowhere.atlas"));
    EXPECT_TRUE(files().dispose_img(PICTURE)) << "the load that started it kept it";
    EXPECT_FALSE(files().dispose_img(OTHER_PICTURE)) << "flagged for disposal, with nobody to answer";
}

TEST_F(loading_test, the_queue_goes_on_past_a_failure_and_drops_a_category) {
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    queue.add_load_img("", "nowhere.png", note());
    queue.add_load_img("inventory", OTHER_PICTURE, note());
    queue.add_load_img("", PICTURE, note());
    // The second entry leaves before its turn while the first is still in flight. Entries of the
    // empty category are not touched.
    queue.reset_category("inventory");
    run(0.2);
    EXPECT_THAT(answers, ElementsAre(PICTURE)) << "a picture that fails is dropped without a call";
}

// A view that drops its pictures lets the next one start at once, without the pause that follows an answer.
TEST_F(loading_test, dropping_a_category_starts_the_next_picture_at_once) {
    // Loaded with the disposal flag off so that the queue can later answer this picture from
    // memory, without a read.
    files().load_img(PICTURE, note(), nullptr, false);
    run(0.1);
    answers.clear();
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    queue.add_load_img("inventory", OTHER_PICTURE, note());
    queue.add_load_img("", PICTURE, note());
    EXPECT_TRUE(answers.empty()) << "the held picture waits behind the one in flight";
    // The dropped entry is the one in flight. With it gone the queue turns to the next entry
    // within this call, and as that picture is already in memory its answer comes before the call
    // returns.
    EXPECT_TRUE(queue.reset_category("inventory"));
    EXPECT_THAT(answers, ElementsAre(PICTURE)) << "answered from memory inside the call";
    // Gives the read of the dropped picture time to finish, so that a stray answer would show up
    // in the list.
    run(0.2);
    EXPECT_THAT(answers, ElementsAre(PICTURE)) << "the dropped picture's answer calls nobody";
}

TEST_F(loading_test, the_queue_answers_one_request_at_a_time_in_its_order) {
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    // Owner of the third callback, held here so that it is still alive when its turn comes.
    const engine::ref<engine::object> second_row = engine::make<engine::object>();
    queue.add_load_img("", PICTURE, note());
    queue.add_load_img("", OTHER_PICTURE, note());
    // The same path for another owner is an entry of its own. It is answered after OTHER_PICTURE,
    // in its own turn, not together with the first entry for that path.
    queue.add_load_img("", PICTURE,
                       {second_row, [this](const std::string&, engine::texture*) { answers.push_back("second row"); }});
    run(0.3);
    EXPECT_THAT(answers, ElementsAre(PICTURE, OTHER_PICTURE, "second row"));
}

// A row that asks for pictures through a method of its own, as the picture widgets do, so that its request can be
// found again.
struct asking_row : engine::object {
    // Borrowed from the fixture and set by make_row before the row can be called back; on_loaded
    // uses it without a check.
    std::vector<std::string>* answers = nullptr;
    std::string name;
    void on_loaded(const std::string&, engine::texture*) { answers->push_back(name); }
};

// A load already handed out is never called back for a request that was dropped, and is not asked for twice.
TEST_F(loading_test, the_queue_answers_a_dropped_or_repeated_request_once_at_most) {
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    // The row comes back as a reference that the test holds, which keeps the owner of the callback
    // alive through the runs.
    const auto make_row = [this](std::string in_name) {
        const engine::ref<asking_row> row = engine::make<asking_row>();
        row->answers = &answers;
        row->name = std::move(in_name);
        return row;
    };
    const engine::ref<asking_row> first = make_row("first");
    const engine::ref<asking_row> second = make_row("second");
    const file_loader::img_callback first_asks{first.get(), &asking_row::on_loaded};
    const file_loader::img_callback second_asks{second.get(), &asking_row::on_loaded};
    EXPECT_FALSE(queue.reset_category("inventory")) << "nothing is queued";

    // The same path and row again: one entry, moved to the back.
    EXPECT_TRUE(queue.add_load_img("", PICTURE, first_asks, true));
    EXPECT_TRUE(queue.add_load_img("", OTHER_PICTURE, second_asks, true));
    EXPECT_TRUE(queue.add_load_img("", PICTURE, first_asks, true));
    EXPECT_TRUE(queue.reset_category("inventory")) << "a category without entries";
    run(0.3);
    // Three accepted requests give two answers, first before second: the repeat adds no answer of
    // its own.
    EXPECT_THAT(answers, ElementsAre("first", "second"));

    // The entry in flight removed: its answer calls nobody, and the queue goes on.
    answers.clear();
    EXPECT_TRUE(queue.add_load_img("", PICTURE, first_asks, true));
    EXPECT_TRUE(queue.add_load_img("", OTHER_PICTURE, second_asks, true));
    EXPECT_TRUE(queue.remove_item(PICTURE, first_asks));
    // The entry left with the first call, even though its load is still running, so a second
    // removal finds nothing.
    EXPECT_FALSE(queue.remove_item(PICTURE, first_asks));
    run(0.3);
    EXPECT_THAT(answers, ElementsAre("second"));

    // After a reset a new request for the picture in flight waits for that load and is served by it, once.
    answers.clear();
    EXPECT_TRUE(queue.add_load_img("", PICTURE, first_asks, true));
    // Empties the queue but does not stop the read already handed out. The new request for the
    // same path then gets that picture, and the row that was dropped hears nothing.
    EXPECT_TRUE(queue.reset());
    EXPECT_TRUE(queue.add_load_img("", PICTURE, second_asks, true));
    run(0.3);
    EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(loading_test, a_picture_shows_the_last_address_that_it_was_given) {
    user_pic* const pic = kit::add_pic(root(), {0, 0, 117, 111}, PICTURE);
    EXPECT_FALSE(pic->set_gray_filter());
    // A second widget that takes over the texture of OTHER_PICTURE. The request that brings it is
    // flagged for disposal, so this widget is what still holds the picture after the run.
    const engine::ref<user_pic> keeps_it_cached = engine::make<user_pic>();
    files().load_img(
        OTHER_PICTURE,
        {owner(),
         [&](const std::string&, engine::texture* in_picture) { keeps_it_cached->set_pic_using_texture(in_picture); }},
        nullptr, true);
    run(0.1);
    // Two direct requests overlap. Whichever answer comes first, the widget has to end on the
    // address given last.
    pic->set_pic_using_url("", "images/atlas/common.png", true);
    pic->set_pic_using_url("", OTHER_PICTURE, true);
    run(0.1);
    EXPECT_EQ(shown_texture(pic)->name(), OTHER_PICTURE);
    // The size is the 117 by 111 given when the widget was added; changing the picture does not
    // change it.
    EXPECT_NEAR(pic->width(), 117, 1e-9);
    EXPECT_NEAR(pic->height(), 111, 1e-9);

    // An older request that waits in the queue would arrive after the newer direct one.
    file_loader_one_by_one::getInstance().add_load_img("", "images/atlas/outgame.png", note());
    // Without the last argument the request goes through the queue, behind outgame.png. The direct
    // request for PICTURE is made meanwhile, so this older address is the one that arrives late
    // and must be ignored.
    pic->set_pic_using_url("", "images/atlas/ingame.png");
    pic->set_pic_using_url("", PICTURE, true);
    run(0.5);
    EXPECT_EQ(shown_texture(pic)->name(), PICTURE);

    engine::texture* const shown = shown_texture(pic);
    // Resetting clears the display, yet the widget still counts the texture as its own, so handing
    // it the same one changes nothing.
    pic->reset();
    pic->set_pic_using_texture(shown);
    EXPECT_EQ(shown_texture(pic), nullptr) << "the picture it holds does not show again by itself";
    pic->set_pic_using_url("", PICTURE, true);
    run(0.1);
    ASSERT_NE(shown_texture(pic), nullptr) << "a load brings it back";
    EXPECT_EQ(shown_texture(pic)->name(), PICTURE);
}

TEST_F(loading_test, a_picture_that_fails_keeps_what_it_showed_and_is_stretched_to_its_size) {
    user_pic* const pic = kit::add_pic(root(), {0, 0, 117, 111}, PICTURE);
    int completes = 0;
    pic->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, owner(), [&] { ++completes; });
    // The false means that there was nothing to apply the filter to yet. The wish is remembered,
    // and the picture carries the filter once it has loaded.
    EXPECT_FALSE(pic->set_gray_filter()) << "no picture yet, the first one comes grey";
    run(0.1);
    ASSERT_EQ(completes, 1);
    EXPECT_EQ(shown_texture(pic)->name(), PICTURE);
    EXPECT_EQ(pic->child_at(0)->filter(), engine::GRAY_FILTER);
    EXPECT_NEAR(pic->width(), 117, 1e-9);
    EXPECT_NEAR(pic->height(), 111, 1e-9);

    // True says that the request was accepted, not that the picture will come. The failure raises
    // no completion event, so the count stays at 1; an empty address, by contrast, is refused at
    // once.
    EXPECT_TRUE(pic->set_pic_using_url("", "nowhere.png", true));
    run(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(shown_texture(pic)->name(), PICTURE);
    EXPECT_FALSE(pic->set_pic_using_url("", "", true));

    // Four bytes for each of 64 x 32 pixels make 8192. The ten-byte span below is too short for
    // that size and is refused before a picture child is made.
    const std::vector<std::uint8_t> red(4 * 64 * 32, 0xFF);
    user_pic* const own = root()->add_child(engine::make<user_pic>());
    engine::sprite* const badge = own->add_child(engine::make<engine::sprite>());
    EXPECT_FALSE(own->set_pic_using_bitmap(64, 32, std::span(red).first(10)));
    EXPECT_EQ(own->num_children(), 1) << "the picture is made with the first texture";
    EXPECT_TRUE(own->set_pic_using_bitmap(64, 32, red));
    // The picture goes in at index 0 when the first texture arrives, which pushes the badge from
    // index 0 to 1.
    EXPECT_EQ(own->child_at(1), badge) << "what the caller added draws above the picture";
    EXPECT_NEAR(own->width(), 64, 1e-9);
    EXPECT_NEAR(own->height(), 32, 1e-9);
    EXPECT_EQ(own->hit_test({10, 10}), nullptr) << "a picture never made touchable takes no touch";
    own->set_touchable(true);
    EXPECT_NE(own->hit_test({10, 10}), nullptr);

    // The picture owns what it shows: a replaced texture goes, and so does the last one when the picture goes.
    const engine::ref<engine::texture> first = shown_texture(own);
    const engine::ref<engine::texture> second = engine::texture::from_color(64, 32);
    // Passing a texture hands it over: the widget disposes of the former one now and of this one
    // when it is disposed itself. Do not hand over a texture that something else still has to
    // show.
    EXPECT_TRUE(own->set_pic_using_texture(second.get()));
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(second->disposed());
    own->dispose();
    EXPECT_TRUE(second->disposed());

    // Each texture is measured afresh: a smaller one after a stretched one is shown at the fixed size again.
    user_pic* const sized = root()->add_child(engine::make<user_pic>());
    sized->pic_width(117);
    sized->pic_height(111);
    std::vector<std::pair<double, double>> sizes;
    sized->add_event_listener(user_pic::EVENT_REFRESH_SIZE, owner(),
                              [&](double in_w, double in_h) { sizes.emplace_back(in_w, in_h); });
    // The textures are 64 x 32 and then 20 x 10. The first is stretched by 117 / 64; were that
    // scale kept, the second would be about 36.6 wide instead of 117.
    for (const double side : {64.0, 20.0}) {
        sized->set_pic_using_texture(engine::texture::from_color(side, side / 2));
        EXPECT_NEAR(sized->width(), 117, 1e-9);
        EXPECT_NEAR(sized->height(), 111, 1e-9);
    }
    // The event carries the size shown, not that of the texture, and comes once for each texture
    // even though the numbers are the same.
    EXPECT_EQ(sizes, (std::vector<std::pair<double, double>>{{117, 111}, {117, 111}}));
}

TEST_F(loading_test, a_stage_atlas_is_retried_however_the_message_is_closed) {
    // Lets the test take files away, put them back or add its own under the data directory.
    const own_assets assets(data_dir);
    assets.remove("images/atf/notice.atf");
    bool is_loaded = false;
    signs().show_circle();
    load_atlas_required(atlas_paths::of("popups/notice/notice"), {owner(), [&] { is_loaded = true; }});
    run(1);
    // That the button can be pressed proves the message is up. Confirming it starts another try,
    // which fails again because the file is still missing.
    ASSERT_TRUE(press("Confirm"));
    run(1);
    EXPECT_FALSE(is_loaded);
    // The file has to be back before the second message is closed, since closing it is what starts
    // the next try.
    assets.restore("images/atf/notice.atf");
    press_back_key();
    run(1);
    EXPECT_TRUE(is_loaded);
    EXPECT_FALSE(popup_manager::getInstance().is_show_anyting());
}

TEST_F(loading_test, an_atlas_asked_for_without_a_frame_list_is_accepted_and_never_answered) {
    bool is_answered = false;
    atlas_paths paths = atlas_paths::of("popups/notice/notice");
    // Without the frame list's path the request still returns true, but the callback stays silent,
    // so a caller that waits for it would wait for good.
    paths.xml.clear();
    EXPECT_TRUE(packbound::load_atlas(paths, {owner(), [&](engine::texture_atlas*) { is_answered = true; }}));
    // A request with no callback is refused, even though its paths are complete.
    EXPECT_FALSE(packbound::load_atlas(atlas_paths::of("popups/notice/notice"), {}));
    run(1);
    EXPECT_FALSE(is_answered);
}

TEST_F(loading_test, shared_atlases_started_together_are_told_in_once_after_the_last) {
    image_manager& images = image_manager::getInstance();
    engine::asset_store& store = *game_manager::getInstance().asset_manager();
    const std::vector<std::string> loaded = {image_manager::TEXTURE_ATLAS_OUTGAME, image_manager::TEXTURE_ATLAS_INGAME,
                                             image_manager::TEXTURE_ATLAS_EFFECT};
    const auto in_store = [&] {
        return std::ranges::count_if(loaded,
                                     [&](const std::string& in_name) { return store.get_atlas(in_name) != nullptr; });
    };
    // Stores how many of the three atlases were in at the moment of the event. A single 3
    // therefore proves both that the event came once and that it came after the last atlas.
    std::vector<long> told_with;
    images.add_event_listener(image_manager::EVENT_COMPLETE_LOAD, owner(), [&] { told_with.push_back(in_store()); });
    ASSERT_TRUE(images.init_common()) << "common is in from the start";
    for (const std::string& name : loaded) store.remove_atlas(name);

    // False means that something still has to load; true, as for the common atlas above, means
    // that everything asked for is already in.
    EXPECT_FALSE(images.init_outgame());
    EXPECT_FALSE(images.init_game());
    // Waits in steps of 0.1, at most 20 x 0.1 = 2, and stops as soon as all three are in. The
    // further step after the loop leaves room for the event, and for a second one that should not
    // come.
    for (int turn = 0; turn < 20 && in_store() < 3; ++turn) run(0.1);
    run(0.1);
    EXPECT_THAT(told_with, ElementsAre(3)) << "one event, once all three are in";

    // With one of its two atlases gone, init_game has to load again, and the event still comes
    // once.
    store.remove_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    told_with.clear();
    EXPECT_FALSE(images.init_game()) << "ingame is in, effect is not";
    for (int turn = 0; turn < 20 && in_store() < 3; ++turn) run(0.1);
    EXPECT_THAT(told_with, ElementsAre(3));
    EXPECT_TRUE(images.init_game());
    EXPECT_TRUE(images.init_common());
    run(0.1);
    EXPECT_THAT(told_with, ElementsAre(3)) << "nothing loads for atlases that are in";

    // Holding both textures at the same time makes the comparison below one between two living
    // objects.
    const engine::ref<engine::texture> white(images.get_texture("bg_white", false));
    const engine::ref<engine::texture> again(images.get_texture("bg_white", false));
    ASSERT_NE(white, nullptr);
    EXPECT_NE(white, again) << "each caller has a white of its own";
    EXPECT_EQ(images.get_texture("bg_black"), nullptr);
}

TEST_F(loading_test, decorations_share_their_data_until_the_last_is_cleared) {
    // The running game may hold this skeleton already, so later counts are taken relative to this
    // number.
    const int circles = kinemo_probe::user_count("loading");
    decoration* const first =
        deco_util::init_deco(root(), SKELETON, SKELETON_ARMATURE, 0, 0, false, 1, 1, "", "", {}, -1, false);
    decoration* const second =
        deco_util::init_deco(root(), SKELETON, SKELETON_ARMATURE, 0, 0, false, 1, 1, "", "", {}, -1, false);
    const engine::ref<decoration> cleared_early =
        deco_util::init_deco(root(), SKELETON, SKELETON_ARMATURE, 0, 0, false);
    // Cleared before any time has passed, so its start is still pending. It never becomes a user,
    // which is why the count below rises by two and not by three.
    deco_util::clear_deco(cleared_early.get());
    // False because there is no armature to play on yet. The name is kept, though, and is the
    // current animation after the run.
    EXPECT_FALSE(first->start_ani("normal"));
    run(0.1);
    EXPECT_EQ(kinemo_probe::user_count("loading"), circles + 2);
    ASSERT_NE(cleared_early->armature_set(), nullptr) << "its deferred start runs all the same";
    EXPECT_EQ(cleared_early->armature_set()->armature(), nullptr) << "and asks for no file";
    EXPECT_EQ(first->ani_name(), "normal");
    EXPECT_EQ(second->ani_name(), "");

    // An empty or unknown animation name is refused.
    EXPECT_FALSE(first->start_ani(""));
    EXPECT_FALSE(first->start_ani("dance"));
    EXPECT_TRUE(first->start_ani("normal", true));
    // Clearing takes the decoration off its parent, so this reference keeps the object for the
    // checks that follow.
    const engine::ref<decoration> kept = first;
    EXPECT_EQ(deco_util::clear_deco(first), nullptr);
    // One share is given back; the second decoration still holds its own, and the data stays.
    EXPECT_EQ(kinemo_probe::user_count("loading"), circles + 1);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->disposed());
    EXPECT_EQ(kept->armature_set(), nullptr) << "cleared, it holds no armature";
}

TEST_F(loading_test, a_decoration_is_placed_where_it_is_asked_and_stands_on_a_figures_bottom_centre) {
    decoration* const mark =
        deco_util::init_deco(root(), SKELETON, SKELETON_ARMATURE, 12, 34, false, 0.5, 2, "", "", {}, 0);
    EXPECT_EQ(root()->child_at(0), mark) << "at the child index asked for";
    EXPECT_EQ(mark->x(), 12);
    EXPECT_EQ(mark->scale_y(), 2);
    mark->set_position(0, 0);
    // Returns the decoration to the position it was created with, here y 34, after set_position
    // had moved it to 0.
    EXPECT_TRUE(mark->reset_rect());
    EXPECT_EQ(mark->y(), 34);
    // The bottom centre of the figure is at x 10 + 100 / 2 = 60 and y 20 + 50 = 70. Taken from 131
    // and 103, that gives 71 and 33.
    EXPECT_TRUE(deco_util::set_deco_pos(mark, 131, 103, 10, 20, 100, 50));
    EXPECT_EQ(mark->x(), 71);
    EXPECT_EQ(mark->y(), 33);
    EXPECT_FALSE(deco_util::set_deco_pos(nullptr, 131, 103, 10, 20, 100, 50));
}

TEST_F(loading_test, a_bone_picture_asked_for_again_shows_but_is_no_swap) {
    decoration* const hero =
        deco_util::init_deco(root(), "kinemo/character/hero", "hero", 0, 0, false, 1, 1, "", "", {}, -1, false);
    run(0.1);
    // The run comes first so that the deferred start and the file read have built the armature
    // that this chain goes through.
    const engine::kinemo::bone* const head = hero->armature_set()->armature()->get_bone("head");
    EXPECT_TRUE(hero->set_texture("head", "head/h2"));
    EXPECT_FALSE(hero->set_texture("head", "head/h2"));
    // An empty name hides the bone and counts as a change, but the bone still remembers h2. Asking
    // for h2 again therefore only makes it visible and returns false.
    EXPECT_TRUE(hero->set_texture("head", ""));
    EXPECT_FALSE(head->visible());
    EXPECT_FALSE(hero->set_texture("head", "head/h2"));
    EXPECT_TRUE(head->visible());
    // The caller's name is taken relative to "parts/", so "head/h2" becomes "parts/head/h2".
    EXPECT_EQ(head->picture_name(), "parts/head/h2");
    deco_util::clear_deco(hero);
}

TEST_F(loading_test, a_bone_takes_its_picture_from_the_atlas_the_factory_holds) {
    decoration* const hero =
        deco_util::init_deco(root(), "kinemo/character/hero", "hero", 0, 0, false, 1, 1, "", "", {}, -1, false);
    run(0.1);
    const engine::kinemo::bone* const head = hero->armature_set()->armature()->get_bone("head");
    EXPECT_EQ(kinemo_factory::getInstance().get_texture_display("hero", "parts/nothing"), nullptr);
    // The request fails, and the bone is hidden rather than left showing its former picture.
    EXPECT_FALSE(hero->set_texture("head", "nothing")) << "a picture the atlas lacks";
    EXPECT_FALSE(head->visible());
    EXPECT_TRUE(hero->set_texture("head", "head/h2"));
    ASSERT_NE(kinemo_factory::getInstance().get_texture_display("hero", "parts/head/h0"), nullptr);
    // Freed whoever still uses it: the figure stays, but no picture can be swapped onto it any more.
    EXPECT_TRUE(kinemo_factory::getInstance().remove_data("hero", "hero", true));
    EXPECT_EQ(kinemo_factory::getInstance().get_texture_display("hero", "parts/head/h2"), nullptr);
    EXPECT_FALSE(hero->set_texture("head", "head/h0"));
    EXPECT_FALSE(head->visible());
    // A failed swap does not touch the name: after h0 was refused the bone still reports h2, so
    // the name alone does not tell what is visible.
    EXPECT_EQ(head->picture_name(), "parts/head/h2");
    deco_util::clear_deco(hero);
}

TEST_F(loading_test, a_broken_skeleton_is_read_three_times_and_holds_nobody_up) {
    const own_assets assets(data_dir);
    // The file can be read but not parsed, unlike "absent" below, which has no file at all. The
    // two take different ways to failure.
    assets.write("images/kinemo/broken.dbswf", "no skeleton");
    int reads = 0;
    int reports = 0;
    // A progress report comes for each read that delivers bytes, so the count equals the number of
    // tries on the broken file.
    files().add_event_listener(file_loader::EVENT_PROGRESS, owner(), [&] { ++reads; });
    deco_util::init_deco(root(), "kinemo/broken", "broken", 0, 0, false, 1, 1, "", "", {owner(), [&] { ++reports; }});
    run(2);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(reports, 0) << "given up, it is never loaded and calls nobody back";
    deco_util::init_deco(root(), "kinemo/absent", "absent", 0, 0, false, 1, 1, "", "", {owner(), [&] { ++reports; }});
    run(1);
    EXPECT_EQ(reports, 0) << "nor does a file that cannot be read";

    const auto queue = engine::make<kinemo_loader_queue>();
    queue->add_event_listener(kinemo_loader_queue::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    for (const std::string name : {"broken", "absent", "loading"}) {
        // The good skeleton lies in a folder of its own, so it needs the full path; the two
        // failing names are placed directly under "kinemo/".
        queue->push_data(kinemo_file_url(name == "loading" ? SKELETON : "kinemo/" + name), name);
    }
    queue->start_load();
    run(1);
    // The two failures count as finished, so the completion event comes once, after all three
    // entries are settled.
    EXPECT_EQ(reports, 1);
    // An entry that failed is refused like one that loaded: this queue does not try it again.
    EXPECT_FALSE(queue->push_data(kinemo_file_url("kinemo/absent"), "absent"));
    queue->clear(true);
    // The forced clear leaves no user at all, where clear(false) gives back the queue's own share.
    EXPECT_EQ(kinemo_probe::user_count("loading"), 0);
}

TEST_F(loading_test, a_skeleton_goes_with_its_last_user_and_a_queue_takes_no_pair_twice) {
    kinemo_factory& factory = kinemo_factory::getInstance();
    int reads = 0;
    files().add_event_listener(file_loader::EVENT_PROGRESS, owner(), [&] { ++reads; });
    const std::string bomb = kinemo_file_url("kinemo/effect/effect_bomb");
    // Returns the queue because it holds a share of each skeleton it loaded until it is cleared;
    // the tests below clear it when they want that share back.
    const auto load = [&](const std::vector<std::string>& in_names) {
        const auto queue = engine::make<kinemo_loader_queue>();
        for (const std::string& name : in_names) queue->push_data(kinemo_file_url("kinemo/effect/" + name), name);
        queue->start_load();
        run(1);
        return queue;
    };

    const auto battle = load({"effect_bomb", "effect_critical"});
    const auto other = load({"effect_bomb"});
    EXPECT_EQ(kinemo_probe::user_count("effect_bomb"), 2);
    // Finished, it is refused for the rest of the queue's life; the same name under another address is another entry.
    EXPECT_FALSE(battle->push_data(bomb, "effect_bomb"));
    EXPECT_TRUE(battle->push_data(bomb + "?", "effect_bomb"));

    other->clear(false);
    EXPECT_EQ(kinemo_probe::user_count("effect_bomb"), 1);
    // The counter restarts here, so the single read expected at the end belongs to the request
    // made after the last share was given back.
    reads = 0;
    battle->clear(false);
    EXPECT_EQ(kinemo_probe::user_count("effect_bomb"), 0);
    // Clearing gives back the data but does not forget what was finished, so the pair stays
    // refused.
    EXPECT_FALSE(battle->push_data(bomb, "effect_bomb"));
    int completions = 0;
    battle->add_event_listener(kinemo_loader_queue::EVENT_COMPLETE_LOAD, owner(), [&] { ++completions; });
    // The entry added under the other address was never started and went with the clear, so there
    // is nothing to start.
    EXPECT_FALSE(battle->start_load());
    EXPECT_EQ(completions, 0) << "a cleared queue has nothing left to report";
    // Nothing is kept once the last user has let go: the next request reads the file again.
    load({"effect_bomb"})->clear(false);
    EXPECT_EQ(reads, 1);
    // With no user left the answer is true; it is false while others still hold the data.
    EXPECT_TRUE(factory.remove_data("effect_bomb", "effect_bomb"));
}

TEST_F(loading_test, a_skeleton_in_flight_serves_its_waiters_once_each_and_counts_every_delivery) {
    kinemo_factory& factory = kinemo_factory::getInstance();
    const std::string bytes = skeleton_bytes();
    ASSERT_FALSE(bytes.empty());

    std::vector<std::string> calls;
    // Tags each call with its requester and marks a missing armature, so the list shows who was
    // called and with what.
    const auto note = [&](const std::string& in_who) {
        return kinemo_factory::armature_callback{owner(), [&calls, in_who](const armature_data* in_armature) {
                                                     calls.push_back(in_who + (in_armature ? "" : " none"));
                                                 }};
    };
    const kinemo_factory::armature_callback waiter = note("waiter");
    // Nothing is parsed or in flight under the name, so the answer is false and the callback is
    // not kept: "first" appears once below, from the next request.
    EXPECT_FALSE(factory.check_preloading("loading", note("first")));
    EXPECT_TRUE(factory.load_data_using_byte_array("loading", bytes, note("first")));
    // A second load under a name in flight starts no parse of its own; its callback joins the
    // waiters.
    EXPECT_TRUE(factory.load_data_using_byte_array("loading", bytes, waiter));
    EXPECT_TRUE(factory.check_preloading("loading", waiter));
    // A request without a handler is accepted, while an empty name is refused.
    EXPECT_TRUE(factory.check_preloading("loading", {}));
    EXPECT_FALSE(factory.check_preloading("", waiter));
    run(1);
    EXPECT_THAT(calls, ElementsAre("first", "waiter"));
    // Four requests were accepted, but the waiter's callback was given twice and is delivered
    // once: first, waiter and the one without a handler make three.
    EXPECT_EQ(kinemo_probe::user_count("loading"), 3) << "a request without a handler is a user all the same";
    {
        // The block ends the life of the built armature before the data it came from is freed
        // below.
        const std::optional<armature_data> built = ui::util::kinemo::util::set_armature("loading");
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(built->armature_clip(), built->armature());
        EXPECT_FALSE(built->animation()->is_playing());
        EXPECT_FALSE(ui::util::kinemo::util::set_armature("no_such_skeleton").has_value());
        EXPECT_EQ(kinemo_probe::user_count("loading"), 3) << "building by name is no new user";
    }

    // One share goes, from 3 to 2, and the result is false because the data stays. True means that
    // none is left, so it also comes for a name that was already freed; an empty name gets false.
    EXPECT_FALSE(factory.remove_data("loading", "loading"));
    EXPECT_EQ(kinemo_probe::user_count("loading"), 2);
    EXPECT_TRUE(factory.remove_data("loading", "loading", true));
    EXPECT_EQ(kinemo_probe::user_count("loading"), 0);
    EXPECT_FALSE(factory.check_preloading("loading", waiter)) << "freed, the file must be read again";
    EXPECT_TRUE(factory.remove_data("loading", "loading"));
    EXPECT_FALSE(factory.remove_data("", "loading"));
}

// A handler that fails while a parse is delivered ends that delivery: the name stays in flight and its waiters wait.
// One that fails on a parsed name is still answered, and counted.
TEST_F(loading_test, a_failing_handler_stops_a_parse_delivery_but_not_an_answer_from_parsed_data) {
    kinemo_factory& factory = kinemo_factory::getInstance();
    const std::string bytes = skeleton_bytes();
    ASSERT_FALSE(bytes.empty());

    int waiter_calls = 0;
    const kinemo_factory::armature_callback failing{owner(),
                                                    [](const armature_data*) { throw std::runtime_error("fault"); }};
    // The requester is served first when the parse ends. Its exception ends the round before the
    // waiter's turn, but does not escape from run().
    ASSERT_TRUE(factory.load_data_using_byte_array("loading", bytes, failing));
    ASSERT_TRUE(factory.check_preloading("loading", {owner(), [&](const armature_data*) { ++waiter_calls; }}));
    run(1);
    EXPECT_EQ(waiter_calls, 0);
    // The waiter adds nothing to the count, since users are counted as they are served.
    EXPECT_EQ(kinemo_probe::user_count("loading"), 1) << "the requester was counted before its handler failed";
    EXPECT_TRUE(factory.check_preloading("loading", failing)) << "parsed: answered, whatever the handler does";
    EXPECT_EQ(kinemo_probe::user_count("loading"), 2);
    EXPECT_TRUE(factory.remove_data("loading", "loading", true));
}

TEST_F(loading_test, a_requester_gone_before_the_parse_ends_still_holds_its_share) {
    kinemo_factory& factory = kinemo_factory::getInstance();
    const std::string bytes = skeleton_bytes();
    ASSERT_FALSE(bytes.empty());

    // A request cannot be withdrawn: one whose owner went meanwhile is not called, yet still counts as a user.
    const auto parser = engine::make<engine::object>();
    const auto waiter = engine::make<engine::object>();
    int calls = 0;
    ASSERT_TRUE(
        factory.load_data_using_byte_array("loading", bytes, {parser.get(), [&](const armature_data*) { ++calls; }}));
    ASSERT_TRUE(factory.check_preloading("loading", {waiter.get(), [&](const armature_data*) { ++calls; }}));
    ASSERT_TRUE(factory.check_preloading("loading", {}));
    parser->dispose();
    waiter->dispose();
    run(1);
    EXPECT_EQ(calls, 0);
    // The parser's request, the waiter's and the one without a handler make three. Nobody is left
    // to give back the first two shares, so one plain removal is not enough and the data goes by
    // force.
    EXPECT_EQ(kinemo_probe::user_count("loading"), 3);
    EXPECT_FALSE(factory.remove_data("loading", "loading"));
    EXPECT_TRUE(factory.remove_data("loading", "loading", true));
}

TEST_F(loading_test, the_circle_takes_the_touch_until_it_has_faded) {
    signs().show_circle();
    EXPECT_FALSE(root()->touchable());
    // Hiding starts a fade; the circle still counts as loading and the root stays closed to touch
    // until it ends.
    signs().hide_circle();
    run(0.1);
    // A call during the fade does not bring the circle back: 0.1 + 0.15 = 0.25 after the hide it
    // is gone and the root takes touches again.
    signs().show_circle();
    EXPECT_TRUE(signs().is_loading());
    run(0.15);
    EXPECT_TRUE(root()->touchable());
    EXPECT_FALSE(signs().is_loading());
}

TEST_F(loading_test, the_curtain_calls_only_its_latest_callback) {
    std::string calls;
    signs().show_curtain(true, {owner(), [&] { calls += "f"; }}, 1, 0, "nowhere.png");
    run(0.5);
    // Half of the one-second fade-in has passed, and a curtain that is still fading in refuses to
    // be hidden.
    EXPECT_FALSE(signs().hide_curtain(true));
    // The second call replaces the first callback and its picture, so "f" is dropped although its
    // fade had begun.
    signs().show_curtain(true, {owner(), [&] { calls += "g"; }}, 1, 0, PICTURE);
    run(1.1);
    EXPECT_EQ(calls, "g");
    EXPECT_TRUE(shows(PICTURE));
    EXPECT_TRUE(signs().hide_curtain(true));
    // The fade-out ends between 3.4 and 3.4 + 0.2 = 3.6 after the hide, and until then the curtain
    // counts as loading.
    run(3.4);
    EXPECT_TRUE(signs().is_loading());
    run(0.2);
    EXPECT_FALSE(signs().is_loading());
}

TEST_F(loading_test, a_curtain_whose_fade_out_has_just_begun_fades_in_again_before_it_calls_back) {
    std::string calls;
    // Shown without a fade, the curtain is up at once, so the hide that follows is accepted in the
    // same frame.
    signs().show_curtain(false, {}, 0);
    ASSERT_TRUE(signs().hide_curtain(true));
    // Still at full alpha in this frame, yet on its way out: no answer now, and the fade-out stops.
    signs().show_curtain(true, {owner(), [&] { calls += "f"; }}, 1);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(signs().hide_curtain(true));
    run(1.1);
    EXPECT_EQ(calls, "f");
    // As long as a full fade-out takes in the test above; a fade-out that had not been stopped
    // would have removed the curtain by now.
    run(3.6);
    EXPECT_TRUE(signs().is_show_curtain());
}

TEST_F(loading_test, the_curtain_builds_its_ground_on_joining_and_frees_its_picture_on_hiding) {
    const engine::ref<loading_curtain> curtain = engine::make<loading_curtain>();
    // The constructor builds nothing. The ground is made when the curtain joins a parent, and it
    // stays invisible and untouchable until it is shown.
    EXPECT_EQ(curtain->num_children(), 0);
    root()->add_child(curtain);
    ASSERT_EQ(curtain->num_children(), 1);
    EXPECT_FALSE(curtain->visible());
    EXPECT_FALSE(curtain->touchable());

    curtain->remove_from_parent();

    // Once hidden, the picture goes with its texture.
    signs().show_curtain(false, {}, 0, 0, PICTURE);
    // The curtain is up at once, but its picture has still to be read.
    run(0.1);
    // The layer id serves as the child index, as the layers are stacked by id.
    const auto* const layer =
        dynamic_cast<const engine::container*>(layer_manager::getInstance().child_at(layer_enum::LAYER_LOADING));
    ASSERT_NE(layer, nullptr);
    const auto* const shown = dynamic_cast<const loading_curtain*>(layer->child_at(0));
    ASSERT_NE(shown, nullptr);
    // The ground comes first and the picture above it.
    ASSERT_EQ(shown->num_children(), 2);
    const auto* const img = dynamic_cast<const engine::image*>(shown->child_at(1));
    ASSERT_NE(img, nullptr);
    // Held so that disposal can be checked after the curtain has dropped the image.
    const engine::ref<engine::texture> picture = img->get_texture();
    ASSERT_NE(picture, nullptr);
    // Without a fade the hiding is finished inside the call, so the picture is already gone on the
    // next line while the ground remains for the next use.
    EXPECT_TRUE(signs().hide_curtain(false));
    EXPECT_EQ(shown->num_children(), 1);
    EXPECT_TRUE(picture->disposed());
}

} // namespace
} // namespace packbound
