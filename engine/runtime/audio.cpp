/*
 * Plays decoded sounds on the mixer's lanes, or only keeps time for them when there is no device.
 * `sound::load` decodes the file into samples, and `sound::play` makes a channel that shares them,
 * gives it a lane and lists it in `channel_list`. Each turn of the loop then polls the channel,
 * which disposes itself and calls back once its passes are over. A sound without samples takes the
 * same path with its lane left at -1, timed by the clock instead of the mixer.
 */
#include "engine/runtime/audio.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"
#include "engine/runtime/timer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <map>

namespace engine {
namespace {

constexpr int LANES = 32;
constexpr int SAMPLE_RATE = 44100;
// At 44100 frames a second, one buffer lasts about 23 ms.
constexpr int BUFFER_FRAMES = 1024;
constexpr double HIGHEST_GAIN = 10;
// How long a pass counts as sounding when there is no device to say so.
constexpr double SILENT_PASS_MS = 1000;

bool device_is_open = false;
// Read by the mixer's own thread.
std::array<std::atomic<float>, LANES> lane_gains;

// The mixer's own volume stops at 1, so gain is applied as an effect.
void apply_gain(int in_lane, void* in_stream, int in_bytes, void*) {
    const float gain = lane_gains[in_lane];
    auto* const first = static_cast<Sint16*>(in_stream);
    // Samples are 16 bits wide, hence half as many as bytes. The clamp keeps loud ones from
    // wrapping round: 20000 at a gain of 2 becomes 32767, not a negative value.
    for (Sint16* sample = first; sample < first + in_bytes / 2; ++sample)
        *sample = static_cast<Sint16>(std::clamp(*sample * gain, -32768.0F, 32767.0F));
}

// Passes asked for, by file name.
std::map<std::string, int, std::less<>> asked_passes;

// Owns the channels that sound.
struct channel_list : object, singleton<channel_list> {
    void on_dispose() override {
        for (const ref<sound_channel>& channel : channels) channel->stop();
    }

    std::vector<ref<sound_channel>> channels;
};

} // namespace

struct sound::samples {
    // The sound and its channels share this, so the chunk outlives the sound while a channel still
    // plays it.
    ~samples() { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk = nullptr;
};

bool open_audio() {
    device_is_open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0;
    if (device_is_open)
        Mix_AllocateChannels(LANES);
    else
        log(std::string("No sound device, so the game plays silently: ") + SDL_GetError());
    return device_is_open;
}

void close_audio() {
    // The exchange makes a second call, or one without an open device, do nothing.
    if (!std::exchange(device_is_open, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int passes_asked(std::string_view in_prefix) {
    int count = 0;
    // The map is sorted, so the names with this prefix stand together from `lower_bound` on.
    for (auto at = asked_passes.lower_bound(in_prefix); at != asked_passes.end() && at->first.starts_with(in_prefix);
         ++at)
        count += at->second;
    return count;
}

sound::sound() = default;
sound::~sound() = default;

void sound::load(const std::string& in_name, callback<bool> in_done) {
    name_ = in_name;
    post({this, [this, done = std::move(in_done)] {
              is_loaded_ = file_exists(asset_path(name_));
              if (!is_loaded_) report_problem("missing file: " + name_);
              // Without a device the file only has to exist: it counts as loaded, but has no
              // samples.
              if (is_loaded_ && device_is_open) {
                  auto decoded = std::make_shared<samples>();
                  decoded->chunk = Mix_LoadWAV(asset_path(name_).c_str());
                  if (decoded->chunk) {
                      samples_ = std::move(decoded);
                  } else {
                      report_problem("corrupt file: " + name_);
                      is_loaded_ = false;
                  }
              }
              done(is_loaded_);
          }});
}

sound_channel* sound::play(double in_gain, int in_passes, callback<> in_on_complete) {
    // Counted once per call, whatever `in_passes` is, and before the call can be turned down.
    ++asked_passes[name_];
    auto& channels = channel_list::getInstance().channels;
    std::erase_if(channels, [](const ref<sound_channel>& in_channel) { return in_channel->disposed(); });
    // The last lane is kept for music, which must not lose to a burst of effects.
    const int usable_lanes = in_passes == ENDLESS ? LANES : LANES - 1;
    // Silent channels count as well. With 31 listed, an effect gets null while an endless sound
    // still gets in.
    if (!is_loaded_ || std::ssize(channels) >= usable_lanes) return nullptr;
    const std::shared_ptr<samples>& decoded = samples_;

    const auto channel = make<sound_channel>(decoded, in_passes, std::move(in_on_complete));
    if (decoded) {
        const auto is_taken = [&](const ref<sound_channel>& in_other) { return in_other->lane_ == channel->lane_; };
        // Finds the lowest free lane, starting from 0 since `lane_` begins at -1: with 0, 1 and 3
        // taken it picks 2. The limit above guarantees that one is free.
        do ++channel->lane_;
        while (std::any_of(channels.begin(), channels.end(), is_taken));
        Mix_RegisterEffect(channel->lane_, apply_gain, nullptr, nullptr);
    }
    // Set before playback starts, or the first samples would sound at the gain left by the lane's
    // previous user.
    channel->set_gain(in_gain);
    // The mixer wants the number of repeats after the first pass: 3 passes become 2, and -1
    // repeats forever.
    if (decoded)
        Mix_PlayChannel(channel->lane_, decoded->chunk, in_passes == ENDLESS ? -1 : std::max(in_passes, 1) - 1);
    loop::getInstance().add_event_listener(loop::TURN_BEGAN, channel, &sound_channel::poll);
    return channels.emplace_back(channel);
}

sound_channel::sound_channel(std::shared_ptr<sound::samples> in_samples, int in_passes, callback<> in_on_complete)
    : samples_(std::move(in_samples)), on_complete_(std::move(in_on_complete)),
      silent_end_ms_(in_passes == sound::ENDLESS ? std::numeric_limits<double>::infinity()
                                                 : get_timer() + in_passes * SILENT_PASS_MS) {}

void sound_channel::set_gain(double in_gain) {
    gain_ = std::clamp(in_gain, 0.0, HIGHEST_GAIN);
    // A silent or ended channel has no lane, and -1 must not be used as an index.
    if (lane_ >= 0) lane_gains[lane_] = static_cast<float>(gain_);
}

void sound_channel::poll() {
    if (lane_ >= 0 ? Mix_Playing(lane_) != 0 : get_timer() < silent_end_ms_) return;
    // The callback is taken out first and called last, so it finds the channel already ended and
    // may start another sound on the freed lane.
    const callback<> done = on_complete_.take();
    stop();
    done();
}

void sound_channel::on_dispose() {
    if (lane_ >= 0) {
        // The lane is halted before the samples are released, because the mixer reads from them
        // while it plays.
        Mix_HaltChannel(lane_);
        Mix_UnregisterAllEffects(lane_);
    }
    lane_ = -1;
    samples_.reset();
}

} // namespace engine
