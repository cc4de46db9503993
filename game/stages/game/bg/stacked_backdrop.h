#pragma once

#include "game/stages/game/bg/picture_stack.h"

namespace packbound::stages {

/// A still backdrop of a mode's "2.jpg" over its "1.jpg", centred on the screen: the vaults and the arena.
class stacked_backdrop : public picture_stack {
public:
    /// The folder below "images/", ending in a slash.
    explicit stacked_backdrop(std::string in_folder) : folder_(std::move(in_folder)) {}

protected:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// Lays the pictures top to bottom from y 0, each overlapping the one above; answers the height of the stack.
    static double stack_downward(const std::vector<engine::image*>& in_pictures);

private:
    std::string folder_;
};

/// The same backdrop stacked from y 0, for a holder that centres it once it says "event_loaded", as its last picture
/// comes in.
class held_backdrop : public stacked_backdrop {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    using stacked_backdrop::stacked_backdrop;

    /// The stacked pictures' height, once they are in.
    double stacked_height() const { return height_; }
    /// Stands the stack in the middle of the screen's height.
    void centre();

private:
    void arrange(const std::vector<engine::image*>& in_pictures) override { height_ = stack_downward(in_pictures); }
    void report_loaded() override { dispatch_event(EVENT_LOADED); }
    bool reports_at_once() const override { return true; }

    double height_ = 0;
};

} // namespace packbound::stages
