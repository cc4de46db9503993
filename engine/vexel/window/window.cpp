/*
 * Runs an SDL window with an OpenGL ES 2 context around a stage. open() brings up the video
 * driver, window, context and renderer in that order, since each needs the one before. poll()
 * turns SDL events into touches, typing or notices; present() batches the stage, compares the
 * result with the frame on show and swaps buffers if anything was drawn. Input and drawing share
 * the letterbox from place(), so a press lands on what is seen there, and must_draw carries the
 * need for a redraw from one call to the next.
 */
#include "engine/vexel/window/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>

#include "engine/runtime/clock.h"
#include "engine/vexel/render/renderer.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/text_input.h"

namespace engine {
namespace {

// The share of the display's usable area that a new window takes at most; the rest is for its frame.
constexpr double DISPLAY_SHARE = 0.92;
constexpr int MIN_WINDOW_WIDTH = 180;

using stopwatch = std::chrono::steady_clock;

double milliseconds(stopwatch::duration in_time) { return std::chrono::duration<double, std::milli>(in_time).count(); }

double scale_to_fit(point in_size, double in_width, double in_height) {
    // The smaller ratio lets both sides fit while the proportions stay.
    return std::min(in_width / in_size.x, in_height / in_size.y);
}

SDL_Window* create_window(const window_options& in_options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const point size{static_cast<double>(in_options.width), static_cast<double>(in_options.height)};
    double scale = 1;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!in_options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // A 768 by 1365 stage on a usable area of 1920 by 1080 gets min(2.3, 0.728), a window
            // of about 559 by 994. If the bounds cannot be read, the scale stays 1.
            scale = scale_to_fit(size, usable.w * DISPLAY_SHARE, usable.h * DISPLAY_SHARE);
        }
    }
    return SDL_CreateWindow(in_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(std::lround(size.x * scale)),
                            static_cast<int>(std::lround(size.y * scale)), flags);
}

void set_icon(SDL_Window* in_window, const std::string& in_png) {
    // The final 1 makes SDL_image close the memory stream itself. SDL copies the icon into the
    // window, so the surface can be freed straight after.
    if (SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(in_png.data(), static_cast<int>(in_png.size())), 1)) {
        SDL_SetWindowIcon(in_window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

struct window::parts {
    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Cursor* hand = nullptr;
    bool offscreen = false;
    // Starts true, so a first focus event brings no activate notice.
    bool active = true;
    std::optional<renderer> painter;
    // The frame being built and the one on show.
    batcher frame;
    batcher shown;
    std::uint32_t shown_color = 0;
    bool must_draw = true;
    // The framebuffer's size, and where the stage lies in it.
    int width = 0;
    int height = 0;
    rect viewport;

    ~parts() {
        SDL_FreeCursor(hand);
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(handle);
    }

    // Measures the letterbox and returns the map from the stage to the framebuffer.
    matrix place(const stage& in_stage) {
        const std::pair before{width, height};
        SDL_GL_GetDrawableSize(handle, &width, &height);
        // Added to the flag rather than assigned, because to_stage() also comes through here: a
        // resize first noticed by a mouse event must still force the next draw.
        must_draw |= before != std::pair{width, height};
        const double scale = scale_to_fit({in_stage.width(), in_stage.height()}, width, height);
        const point size{std::round(in_stage.width() * scale), std::round(in_stage.height() * scale)};
        // Centres the stage on whole pixels. A 768 by 1365 stage in a 1920 by 1080 framebuffer
        // becomes 608 by 1080 at x 656, y 0.
        viewport = {std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x, size.y};
        return {scale, 0, 0, scale, viewport.x, viewport.y};
    }

    // The mouse is reported in the window's own units, which are larger than pixels on a dense display.
    point to_stage(const stage& in_stage, int in_x, int in_y) {
        const matrix map = place(in_stage);
        int window_width = 0;
        SDL_GetWindowSize(handle, &window_width, nullptr);
        // A window 960 units wide with a 1920 pixel framebuffer has a density of 2, so the mouse
        // at (500, 300) is at pixel (1000, 600). The max keeps a width of 0 from dividing by zero.
        const double density = static_cast<double>(width) / std::max(window_width, 1);
        return map.inverted().apply(point{in_x * density, in_y * density});
    }

    frame_stats draw(stage& in_stage) {
        frame_stats stats;
        SDL_GL_MakeCurrent(handle, context);
        const matrix map = place(in_stage);
        const double start_cpu = thread_cpu_ms();
        frame.build(in_stage, map, viewport);
        // The background colour is compared separately from the batches. The full comparison is
        // skipped once a redraw is already certain.
        must_draw = must_draw || shown_color != in_stage.color || !frame.same_as(shown);
        stats.batch_ms = thread_cpu_ms() - start_cpu;
        const auto batched = stopwatch::now();

        stats.draw_calls = static_cast<int>(frame.batches().size());
        stats.quads = static_cast<int>(frame.vertices().size() / 4);
        // upload() stands first so that it runs even when must_draw is set; the other way round,
        // the short circuit would skip it.
        stats.drawn = painter->upload(frame) || must_draw;
        if (stats.drawn) {
            painter->draw(frame, width, height, viewport, in_stage.color);
            // The drawn frame becomes the reference for the next comparison, and the old one
            // becomes the batcher to build into. A frame that was not drawn leaves the reference
            // as it is.
            std::swap(frame, shown);
            shown_color = in_stage.color;
            must_draw = false;
        }
        stats.gl_ms = milliseconds(stopwatch::now() - batched);
        return stats;
    }

    std::optional<window_notice> on_window_event(const SDL_WindowEvent& in_event, stage& in_stage) {
        if (in_event.event == SDL_WINDOWEVENT_EXPOSED) {
            must_draw = true;
        } else if (in_event.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
            // With a button held the touch goes on, so a drag may leave the window and come back.
            in_stage.cancel_touch();
        } else if (in_event.event == SDL_WINDOWEVENT_FOCUS_LOST && active) {
            // The flag lets through one notice per change, even if SDL repeats the focus event.
            active = false;
            in_stage.cancel_touch();
            return window_notice::deactivate;
        } else if (in_event.event == SDL_WINDOWEVENT_FOCUS_GAINED && !active) {
            active = true;
            return window_notice::activate;
        }
        return std::nullopt;
    }

    std::optional<window_notice> on_event(const SDL_Event& in_event, stage& in_stage) {
        switch (in_event.type) {
        case SDL_QUIT: return window_notice::quit;
        case SDL_WINDOWEVENT: return on_window_event(in_event.window, in_stage);
        case SDL_MOUSEMOTION: in_stage.move(to_stage(in_stage, in_event.motion.x, in_event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (in_event.button.button == SDL_BUTTON_LEFT) {
                const point at = to_stage(in_stage, in_event.button.x, in_event.button.y);
                in_event.type == SDL_MOUSEBUTTONDOWN ? in_stage.press(at) : in_stage.release(at);
            }
            break;
        case SDL_KEYDOWN:
            // Holding Escape counts as one press, while Backspace below may repeat and go on
            // erasing.
            if (in_event.key.keysym.sym == SDLK_ESCAPE && in_event.key.repeat == 0) {
                return window_notice::back_key;
            }
            if (in_event.key.keysym.sym == SDLK_BACKSPACE && in_stage.focus()) {
                in_stage.focus()->erase_last();
            }
            break;
        case SDL_TEXTINPUT:
            if (in_stage.focus()) {
                in_stage.focus()->type(in_event.text.text);
            }
            break;
        default: break;
        }
        return std::nullopt;
    }
};

std::unique_ptr<window> window::open(const window_options& in_options, std::string& out_error) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, so an offscreen
    // window stays offscreen. The hints come before SDL_InitSubSystem, which picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, in_options.offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // Only a real window has anybody to hand an interrupt to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, in_options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        out_error = std::string("cannot open a display: ") + SDL_GetError();
        return nullptr;
    }
    // Owned from here on, so an early return below also releases the window and the context made
    // so far.
    auto made = std::make_unique<parts>();
    made->offscreen = in_options.offscreen;
    // Finding no display, SDL falls back on drawing into memory, where no player could see the game.
    if (!made->offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        out_error = "cannot open a display: neither X11 nor Wayland is running";
        return nullptr;
    }
    made->handle = create_window(in_options);
    // Creating the context also makes it current, which the renderer needs before it can compile
    // its shaders.
    made->context = made->handle ? SDL_GL_CreateContext(made->handle) : nullptr;
    if (!made->context || !made->painter.emplace().is_usable()) {
        out_error =
            std::string("cannot draw with OpenGL ES 2: ") + (made->context ? "a shader failed" : SDL_GetError());
        return nullptr;
    }
    // The driver stays loaded for good: Mesa is slow to start and does not free all it holds when unloaded.
    SDL_GL_LoadLibrary(nullptr);
    if (!made->offscreen) {
        // Makes the swap in present() wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        // The least height follows the stage's proportions in whole numbers: 180 * 1365 / 768
        // gives 319.
        SDL_SetWindowMinimumSize(made->handle, MIN_WINDOW_WIDTH,
                                 MIN_WINDOW_WIDTH * in_options.height / in_options.width);
        set_icon(made->handle, in_options.icon);
        made->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<window>(new window(std::move(made)));
}

window::window(std::unique_ptr<parts> in_parts) : parts_(std::move(in_parts)) {}

// Defined here because the header only declares parts, and unique_ptr needs the full type to
// delete it.
window::~window() = default;

std::vector<window_notice> window::poll(stage& in_stage) {
    std::vector<window_notice> notices;
    for (SDL_Event input; SDL_PollEvent(&input) != 0;) {
        if (const auto notice = parts_->on_event(input, in_stage)) {
            notices.push_back(*notice);
        }
    }
    // Chosen after all waiting events, so it reflects where the pointer ended up. Offscreen there
    // is no hand cursor, and the null check leaves the cursor alone.
    SDL_Cursor* cursor = in_stage.wants_hand_cursor() ? parts_->hand : SDL_GetDefaultCursor();
    if (cursor && cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
    return notices;
}

frame_stats window::present(stage& in_stage) {
    // A stage that is not started is left alone, unless something such as an exposed window asks
    // for a redraw.
    if (!in_stage.is_started() && !parts_->must_draw) {
        return {};
    }
    frame_stats stats = parts_->draw(in_stage);
    if (stats.drawn) {
        const auto start = stopwatch::now();
        // Offscreen there is nothing to swap, so glFinish() waits for the drawing to complete and
        // its time counts in gl_ms.
        parts_->offscreen ? glFinish() : SDL_GL_SwapWindow(parts_->handle);
        stats.gl_ms += milliseconds(stopwatch::now() - start);
    }
    return stats;
}

screenshot window::capture(stage& in_stage) {
    // Forces a draw even when nothing has changed, so that the framebuffer holds this frame when
    // it is read.
    parts_->must_draw = true;
    parts_->draw(in_stage);
    // draw() has noted this frame as the one on show, but it was never swapped to the window.
    // Without this, the next present() could find nothing new and skip it.
    parts_->must_draw = true;

    screenshot shot{parts_->width, parts_->height, {}};
    const int row_bytes = shot.width * 4;
    std::vector<std::uint8_t> bottom_up(row_bytes * shot.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    // OpenGL returns the bottom row first, so whole rows are copied from the end backwards to put
    // the top row first.
    for (auto row_end = bottom_up.end(); row_end != bottom_up.begin(); row_end -= row_bytes) {
        shot.rgba.insert(shot.rgba.end(), row_end - row_bytes, row_end);
    }
    return shot;
}

std::uint32_t screenshot::pixel(int in_x, int in_y) const {
    // Four bytes a pixel, row by row: at a width of 4, pixel (1, 2) starts at byte 36. at() throws
    // when that offset lies past the data.
    const std::uint8_t* color = &rgba.at((in_y * width + in_x) * 4);
    return color[0] << 16 | color[1] << 8 | color[2];
}

bool screenshot::save_png(const std::string& in_path) const {
    // The surface borrows the pixels without copying or writing them, hence the const_cast;
    // freeing it leaves rgba intact.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
    // Converting to 24 bits drops the alpha, so the file shows the colours as opaque.
    SDL_Surface* opaque = whole ? SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    const bool saved = opaque && IMG_SavePNG(opaque, in_path.c_str()) == 0;
    SDL_FreeSurface(opaque);
    SDL_FreeSurface(whole);
    return saved;
}

} // namespace engine
