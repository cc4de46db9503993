#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class stage;

// Escape was pressed, the focus came or went, or the player closed the window.
enum class window_notice { back_key, activate, deactivate, quit };

struct window_options {
    std::string title;
    // The bytes of a PNG file; empty for no icon.
    std::string icon;
    // The stage's size. A real window keeps these proportions, as large as suits the display.
    int width = 768;
    int height = 1365;
    // Draws into memory, at exactly that size, and needs no display.
    bool offscreen = false;
};

// What drawing one frame took.
struct frame_stats {
    int draw_calls = 0;
    int quads = 0;
    // The CPU of this thread from the display tree to vertices, and the time inside the GL driver (decoding new
    // pictures included).
    double batch_ms = 0;
    double gl_ms = 0;
    // False when the frame was the same as the last one and so was left alone.
    bool drawn = false;
};

// A picture read back from the screen.
struct screenshot {
    int width = 0;
    int height = 0;
    // Red, green, blue and alpha, top row first.
    std::vector<std::uint8_t> rgba;

    // One pixel as 0xRRGGBB.
    std::uint32_t pixel(int in_x, int in_y) const;
    // Writes a PNG file; false when that fails.
    bool save_png(const std::string& in_path) const;
};

// Shows a stage, letterboxed, and feeds it the mouse and the keyboard. The game runs just as well without one.
class window {
public:
    // Null, with the reason in `out_error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<window> open(const window_options& in_options, std::string& out_error);
    ~window();

    // Hands waiting input to the stage and returns what the application must deal with itself.
    std::vector<window_notice> poll(stage& in_stage);
    // Draws and shows the stage, unless it looks just as it did.
    frame_stats present(stage& in_stage);
    // Draws the stage and reads it back.
    screenshot capture(stage& in_stage);

private:
    struct parts;

    explicit window(std::unique_ptr<parts> in_parts);

    std::unique_ptr<parts> parts_;
};

} // namespace engine
