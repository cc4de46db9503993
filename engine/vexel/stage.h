#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vexel/container.h"

namespace engine {

class text_input;

// A visible node as tools see it.
struct shown_node {
    display_object* node = nullptr;
    node_description description;
    // In stage units, cut to the masks above it.
    rect box;
    // A touch at the centre of the box reaches the node.
    bool touchable = false;
};

// The root of the display tree: it is the size of the screen, sends the frame event and routes the finger.
// It runs from the moment it is made. The host makes one; the game adds its root sprite to it.
class stage : public container {
public:
    stage(double in_width, double in_height);
    ~stage() override;

    // The screen's size; stage units are its pixels.
    double width() const override { return size_.x; }
    double height() const override { return size_.y; }
    // The colour behind everything, 0xRRGGBB.
    std::uint32_t color = 0;

    // While stopped it sends no frame event, takes no touch and is not drawn anew.
    void start() { started_ = true; }
    void stop();
    bool is_started() const { return started_; }

    // Sends ENTER_FRAME through the tree. The stage calls this itself on every frame of the loop.
    void advance(double in_seconds);

    // The finger, in stage units. Moving without a press is hovering.
    void press(point in_position);
    void move(point in_position);
    void release(point in_position);
    // Ends a press as cancelled, or a hover, when the pointer is taken away.
    void cancel_touch();
    // Whether the pointer is over something that asks for the hand cursor.
    bool wants_hand_cursor() const;
    // The input that was touched last and takes the keyboard, or null.
    text_input* focus() const;

    // The visible buttons, pictures, texts and skeletons, in drawing order.
    std::vector<shown_node> shown_nodes();

    // What a player would call a broken screen, as it stands now: a text whose letters run past the card, cell, button
    // or panel that holds it, or past the screen, and a text that a picture or text drawn after it covers. One line
    // for each. It looks at boxes, not pixels, so call it on a screen at rest.
    std::vector<std::string> layout_faults();

protected:
    void init() override;
    void on_dispose() override;

private:
    void collect_frame_listeners();
    void audit_shown();
    struct laid_node;
    void collect_laid(display_object* in_node, const matrix& in_map, rect in_clip, double in_alpha,
                      const display_object* in_window, std::vector<laid_node>& out_nodes);
    void collect_shown(display_object* in_node, const matrix& in_map, rect in_clip, std::vector<shown_node>& out_nodes);
    void aim(point in_position);
    void send_touch(std::vector<weak<display_object>> in_receivers, touch_phase in_phase, point in_position,
                    bool in_cancelled = false);
    void move_focus();

    point size_;
    bool started_ = true;
    bool pressed_ = false;
    point finger_;
    std::vector<weak<display_object>> touch_path_;
    std::vector<display_object*> frame_listeners_;
    weak<text_input> focus_;
};

} // namespace engine
