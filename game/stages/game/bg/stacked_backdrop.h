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

} // namespace packbound::stages
