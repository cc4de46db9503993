#pragma once

#include <array>

#include "game/logic/cube/data/cube_data.h"

namespace packbound::logic::cube::util {

/// Which three rows of the cube table belong to each pet.
class util_info {
public:
    util_info();
    /// The pet's rows, or null for a pet that has no cubes.
    const data::cube_pet_data* get_data_using_pet_index(int in_pet_index) const;

private:
    static constexpr int PET_COUNT = 24;
    std::array<int, PET_COUNT> pets_{};
    std::array<data::cube_pet_data, PET_COUNT> rows_{};
};

} // namespace packbound::logic::cube::util
