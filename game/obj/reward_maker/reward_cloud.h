#pragma once

#include <string>

#include "engine/vexel/container.h"
#include "game/common_lib/state/state_machine.h"
#include "game/logic/util/position.h"

namespace packbound {
class decoration;
}

namespace packbound::obj {

/// What both clouds hold first, in this order: their states, their picture and whether they have appeared in this run
/// of the stage. Each cloud adds its own flags after them.
template <class Owner> struct reward_cloud_fields {
    explicit reward_cloud_fields(Owner* in_owner) : state_machine_(in_owner) {}

    packbound::state_machine<Owner> state_machine_;
    decoration* picture_ = nullptr;
    bool did_appear_ = false;
};

// A cloud drifts over the field at most once a run and gives something when touched. Both kinds share these steps.
namespace reward_cloud {

/// Both read this size, whatever their picture's.
constexpr double WIDTH = 81;
constexpr double HEIGHT = 76;

/// The picture, at the cloud's corner; it plays when touched.
decoration* init_picture(engine::sprite* in_cloud, const std::string& in_armature_name);
/// Visible with its picture playing, or both hidden.
void show(engine::sprite* in_cloud, decoration* in_picture);
void hide(engine::sprite* in_cloud, decoration* in_picture);

/// Whether it comes now, in a battle where clouds come at all.
bool roll_appearance(double in_chance);
/// Where what it drops sets off: its centre, a little up and to the left.
position drop_source(const engine::sprite& in_cloud);
double random_drop_offset();

} // namespace reward_cloud
} // namespace packbound::obj
