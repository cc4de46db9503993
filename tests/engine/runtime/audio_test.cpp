#include "engine/runtime/audio.h"

#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "engine/runtime/log.h"
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <optional>

namespace {

using namespace engine;

// On a sound device that plays into nothing, so that files are really decoded.
class audio_test : public engine_test {
protected:
    audio_test() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        is_open_ = open_audio();
    }
    ~audio_test() override {
        host::getInstance().asset_dir = assets_;
        clear_problems();
        close_audio();
    }

    // What the file's load answered; nothing while it has not.
    std::optional<bool> load(sound& io_sound, const std::string& in_name) {
        std::optional<bool> answer;
        io_sound.load(in_name, {owner(), [&answer](bool in_is_ok) { answer = in_is_ok; }});
        turn();
        return answer;
    }

    bool is_open_ = false;
    const std::string assets_ = host::getInstance().asset_dir;
};

TEST_F(audio_test, a_file_is_decoded_when_it_loads_and_one_that_does_not_decode_never_plays) {
    if (!is_open_) GTEST_SKIP() << "no sound driver";
    const ref<sound> click = make<sound>();
    EXPECT_EQ(load(*click, "sound/effect/btn_click.mp3"), true);
    sound_channel* const pass = click->play(1);
    ASSERT_NE(pass, nullptr);
    // The device closes before the engine is torn down.
    pass->stop();

    host::getInstance().asset_dir = data_dir;
    ASSERT_TRUE(write_file(data_dir + "/broken.mp3", "not a sound at all"));
    const ref<sound> broken = make<sound>();
    EXPECT_EQ(load(*broken, "broken.mp3"), false);
    EXPECT_EQ(broken->play(1), nullptr);
    EXPECT_EQ(problems(), std::vector<std::string>{"corrupt file: broken.mp3"});
}

} // namespace
