#pragma once

#include "game/stages/game/bg/picture_stack.h"
#include "game/stages/game/bg/scenery_layer.h"

#include <string>

namespace packbound::stages::dungeon {

/// The dungeon's picture as the team first sees it: the copies hang downward from the top one.
class intro_dungeon : public picture_stack {
public:
    void set_picture(const std::string& in_path) { load({in_path, in_path, in_path}); }

private:
    void init() override { set_touchable(false); }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    bool reports_at_once() const override { return true; }
};

/// Holds the entrance picture, which scrolls down on whole units and never wraps.
class intro_list : public stages::scenery_layer {
public:
    explicit intro_list(std::string in_path) : path_(std::move(in_path)) {}

    bool is_loaded() const { return intro_dungeon_->is_loaded(); }
    /// Puts the picture's top at that height.
    bool reset(double in_y);
    /// False without a picture.
    bool move(double in_step);
    dungeon::intro_dungeon* intro_dungeon() const { return intro_dungeon_; }

private:
    void init() override;

    std::string path_;
    engine::ref<dungeon::intro_dungeon> intro_dungeon_;
};

} // namespace packbound::stages::dungeon
