#pragma once

#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/result_scene/gateway_scene.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::infinite_bridge {

/// The room at the end of each floor, where the rebirth battle is fought too.
class result_room : public picture_stack {
public:
    /// Sent game-wide once the room shows the rebirth's hall.
    void set_rebirth();
    void show(double in_y);

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    void load_next_rebirth_face();
    void wear_rebirth_faces();

    bool is_rebirth_ = false;
    bool has_rebirth_faces_ = false;
    std::vector<std::string> rebirth_paths_;
    std::vector<engine::ref<engine::texture>> rebirth_faces_;
};

/// The bridge's background layer, bottom first: the sky beneath the bridge, the bridge, the room and the gateway.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const;
    /// For a visit's start: both strips with their bottoms on the screen's, and no room or gateway.
    void reset();
    /// Scrolls the bridge.
    void move(double in_step) { bridge_->move(in_step); }
    /// Lets the sky drift for that many real seconds.
    void move_btm(double in_seconds);
    /// Moves the room and the gateway down.
    void move_result(double in_step);

    result_room* result() const { return result_; }
    gateway_scene* gateway() const { return gateway_; }

private:
    void init() override;
    void report_load();

    engine::ref<scrolling_strip> sky_;
    engine::ref<scrolling_strip> bridge_;
    engine::ref<result_room> result_;
    engine::ref<gateway_scene> gateway_;
};

/// Clouds that drift left across the top of the field, at their own paces in four rows.
class cloud_list : public engine::sprite {
public:
    explicit cloud_list(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Real seconds, whatever the game speed.
    void update(double in_seconds);
    void reset();

private:
    class cloud;

    void init() override;

    const engine::texture_atlas* atlas_;
    std::vector<engine::ref<cloud>> rows_;
};

} // namespace packbound::stages::infinite_bridge
