// Ten thousand moving sprites: the display tree against a bare loop and against SDL's own renderer.

#include "engine/runtime/singleton.h"
#include "engine/vexel/image.h"
#include "engine/vexel/render/batcher.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/window/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

// Counts calls, not bytes, and is never reset, so a reader takes the difference of two readings.
// Being per thread, it leaves out what other threads allocate.
thread_local std::int64_t allocations = 0;

} // namespace

// Counted, to show that a steady frame allocates nothing.
[[gnu::noinline]] void* operator new(std::size_t in_size) {
    ++allocations;
    if (void* memory = std::malloc(in_size)) return memory;
    throw std::bad_alloc();
}
// Both forms of delete must end in free, since the replaced operator new takes its memory from
// malloc.
[[gnu::noinline]] void operator delete(void* in_memory) noexcept { std::free(in_memory); }
[[gnu::noinline]] void operator delete(void* in_memory, std::size_t) noexcept { std::free(in_memory); }

namespace {

using namespace engine;

constexpr int SPRITES = 10000;
constexpr int WIDTH = 768;
constexpr int HEIGHT = 1365;
constexpr int SIDE = 16;
constexpr rect VIEWPORT{0, 0, WIDTH, HEIGHT};

// A sprite that drifts and wraps around; every contender moves the same ones.
struct mover {
    point position;
    point speed;

    // Subtracting the width or height keeps the overshoot: x = 767.5 with speed 1.5 gives 769 and
    // lands on 1. Testing the far edges is enough because make_movers gives speeds from 0.3 to
    // 1.5, all positive and far smaller than the field.
    point step() {
        position = {position.x + speed.x, position.y + speed.y};
        if (position.x > WIDTH) position.x -= WIDTH;
        if (position.y > HEIGHT) position.y -= HEIGHT;
        return position;
    }
};

// Uses no randomness, so each scene starts from identical movers. Index 100 starts at x = 3700 %
// 768 = 628 and y = 10100 % 1365 = 545, with speed 0.7 by 0.3.
std::vector<mover> make_movers() {
    std::vector<mover> movers;
    for (int index = 0; index < SPRITES; ++index)
        movers.push_back(
            {{index * 37 % WIDTH * 1.0, index * 101 % HEIGHT * 1.0}, {0.3 + index % 7 * 0.2, 0.3 + index % 5 * 0.3}});
    return movers;
}

std::vector<std::uint8_t> translucent_pixels() { return std::vector<std::uint8_t>(SIDE * SIDE * 4, 200); }

class tree_scene {
public:
    // All sprites share one texture. The member initialisers have already made the stage and the
    // movers when this body runs.
    tree_scene() {
        texture* picture = texture::from_pixels(SIDE, SIDE, translucent_pixels());
        for (int index = 0; index < SPRITES; ++index) sprites_.push_back(screen->add_child(make<image>(picture)));
    }
    // The stage has to be released by hand here: left to the member destructors, it would go only
    // after tear_down() had run.
    ~tree_scene() {
        screen.reset();
        tear_down();
    }

    void move() {
        for (int index = 0; index < SPRITES; ++index) {
            const point at = movers_[index].step();
            sprites_[index]->set_position(at.x, at.y);
        }
    }

    ref<stage> screen = make<stage>(WIDTH, HEIGHT);

private:
    std::vector<mover> movers_ = make_movers();
    // Parallel to movers_: entry i is moved by mover i. These are plain pointers to children of
    // the stage, so they must not be used once it is gone.
    std::vector<image*> sprites_;
};

class sdl_scene {
public:
    sdl_scene() {
        // The hints come before the calls that read them: the video driver at initialisation, the
        // renderer's at its creation, the scale quality at the texture's. Override priority beats
        // an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // SDL leaves batching off by default when a render driver is named by hint, so it has to
        // be asked for.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, SDL_WINDOW_OPENGL, &window_, &renderer_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
        SDL_UpdateTexture(picture_, nullptr, translucent_pixels().data(), SIDE * 4);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
    }
    ~sdl_scene() {
        // Destroying the renderer also frees its textures, so picture_ needs no call of its own.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The texture is the last link of the setup: without a window or renderer it cannot be created
    // either, so this one pointer tells whether all three exist.
    bool is_open() const { return picture_ != nullptr; }

    // With batching on, the copies are mostly queued here; finish() pushes them to GL and waits
    // until they are drawn.
    void submit() {
        SDL_RenderClear(renderer_);
        for (mover& each : movers_) {
            const point at = each.step();
            const SDL_FRect box{static_cast<float>(at.x), static_cast<float>(at.y), SIDE, SIDE};
            SDL_RenderCopyF(renderer_, picture_, nullptr, &box);
        }
    }

    void finish() {
        SDL_RenderFlush(renderer_);
        glFinish();
    }

private:
    std::vector<mover> movers_ = make_movers();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
};

void sprites_to_vertices_bare_loop(benchmark::State& io_state) {
    std::vector<mover> movers = make_movers();
    // Four corners a sprite, allocated once outside the timed loop and overwritten in each pass.
    std::vector<vertex> vertices(SPRITES * 4);
    for (auto _ : io_state) {
        vertex* out = vertices.data();
        for (mover& each : movers) {
            const point at = each.step();
            const auto x = static_cast<float>(at.x);
            const auto y = static_cast<float>(at.y);
            constexpr std::uint32_t WHITE = 0xFFFFFFFF;
            *out++ = {x, y, 0, 0, WHITE, {}};
            *out++ = {x + SIDE, y, 1, 0, WHITE, {}};
            *out++ = {x, y + SIDE, 0, 1, WHITE, {}};
            *out++ = {x + SIDE, y + SIDE, 1, 1, WHITE, {}};
        }
        // Makes the compiler treat the vertices as read, or it could drop the stores being
        // measured.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
}

void sprites_to_vertices_tree(benchmark::State& io_state) {
    tree_scene scene;
    batcher frame;
    for (auto _ : io_state) {
        scene.move();
        frame.build(*scene.screen, {}, VIEWPORT);
        benchmark::DoNotOptimize(frame.vertices().data());
    }
}

void sprites_to_vertices_sdl(benchmark::State& io_state) {
    sdl_scene scene;
    if (!scene.is_open()) return io_state.SkipWithError(SDL_GetError());
    for (auto _ : io_state) {
        const auto start = std::chrono::steady_clock::now();
        scene.submit();
        // Only submit() is on the clock. finish() still runs in each pass, so that no queued work
        // carries over into the next timing.
        io_state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        scene.finish();
    }
}

void sprites_whole_frame_tree(benchmark::State& io_state) {
    std::string error;
    // Declared before the scene, so the window is destroyed after it.
    const auto view = window::open({.width = WIDTH, .height = HEIGHT, .offscreen = true}, error);
    if (!view) return io_state.SkipWithError(error.c_str());
    tree_scene scene;
    const auto frame = [&] {
        scene.screen->advance(1.0 / 60);
        scene.move();
        view->present(*scene.screen);
    };
    // Lets first-use allocations happen before counting starts.
    for (int warm_up = 0; warm_up < 3; ++warm_up) frame();
    std::int64_t allocated = 0;
    for (auto _ : io_state) {
        const std::int64_t before = allocations;
        frame();
        allocated += allocations - before;
    }
    // A total over all timed frames, not an average: one allocation a frame would show as 100 with
    // the 100 iterations set below.
    io_state.counters["allocations"] = static_cast<double>(allocated);
}

void sprites_whole_frame_sdl(benchmark::State& io_state) {
    sdl_scene scene;
    if (!scene.is_open()) return io_state.SkipWithError(SDL_GetError());
    const auto frame = [&] {
        scene.submit();
        scene.finish();
    };
    for (int warm_up = 0; warm_up < 3; ++warm_up) frame();
    for (auto _ : io_state) frame();
}

BENCHMARK(sprites_to_vertices_bare_loop)->Unit(benchmark::kMicrosecond);
BENCHMARK(sprites_to_vertices_tree)->Unit(benchmark::kMicrosecond);
BENCHMARK(sprites_to_vertices_sdl)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(60);
// Wall-clock time, so that waiting on the GPU counts too; CPU time would miss it.
BENCHMARK(sprites_whole_frame_tree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(sprites_whole_frame_sdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

} // namespace
