#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_reinforcement {

/// The scene that covers the screen while an attempt is told: the two pieces slide together and turn white, the
/// screen flashes, and the outcome goes back to the screen.
class reinforcement_ani : public engine::sprite {
public:
    static constexpr double SLIDE_SECONDS = 3;
    static constexpr double FLASH_SECONDS = 1;
    static constexpr double FADE_SECONDS = 1;
    /// A picture that has not come by then is given up, and the outcome told at once.
    static constexpr double PIC_WAIT_MS = 4000;
    /// Where the pieces' pictures start and meet, their top-left corners in the screen's frame.
    static constexpr double MAIN_POS_X = 58;
    static constexpr double MAIN_POS_Y = 398;
    static constexpr double SUB_POS_X = 271;
    static constexpr double SUB_POS_Y = 398;
    static constexpr double DEST_POS_X = 153;
    static constexpr double DEST_POS_Y = 398;

    /// The outcome, at the end of the flash.
    engine::callback<bool> on_show_result;

    /// Starts a run with the pieces' table rows. Shows the overlay unless the scene is skipped.
    void set_info(int in_main_index, int in_sub_index, bool in_is_succ);
    void hide(bool in_is_animated);
    bool is_running() const { return is_waiting_; }

private:
    struct piece {
        engine::ref<user_pic> pic;
        double bright = 0;
        bool has_arrived = false;
    };

    void init() override;
    void on_dispose() override;
    /// False when the piece has no picture to show.
    bool request(piece& out_piece, int in_equipment_index, engine::point in_place);
    void check_arrived();
    void start_slide();
    void flash();
    void finish();
    void skip();
    void release_circle();
    void set_bright(double in_bright);
    static void apply_bright(engine::display_object* in_obj, double in_bright);

    engine::ref<engine::image> img_bg_;
    piece main_;
    piece sub_;
    double bright_ = 0;
    bool is_succ_ = false;
    bool is_waiting_ = false;
    bool holds_circle_ = false;
    timeout_obj wait_;
};

} // namespace packbound::contents::blacksmith_reinforcement
