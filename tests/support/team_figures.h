#pragma once

#include "engine/vexel/stage.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"

#include <string>
#include <vector>

namespace packbound {

/// Where the figures of the hero and of the pets in use are drawn on the screen, the hero first and the pets in
/// their list's order; the companions that equipment brings are left out.
inline std::vector<engine::rect> team_figure_boxes(const std::vector<engine::shown_node>& in_nodes,
                                                   const obj::hero::hero& in_hero, obj::pet_list& in_pets) {
    std::vector<const obj::unit::unit*> team{&in_hero};
    for_each_unit(in_pets, [&](obj::unit::unit& in_pet) { team.push_back(&in_pet); });
    std::vector<engine::rect> boxes(team.size());
    for (const engine::shown_node& shown : in_nodes) {
        if (shown.description.kind != engine::node_kind::skeleton ||
            shown.description.name.starts_with("equipment_sub"))
            continue;
        for (std::size_t member = 0; member < team.size(); ++member) {
            for (const engine::display_object* up = shown.node; up; up = up->parent()) {
                if (up != team[member]) continue;
                if (boxes[member].width == 0) boxes[member] = shown.box;
                break;
            }
        }
    }
    return boxes;
}

} // namespace packbound
