#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <vector>

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The wall piece types.
namespace wall_enum {
inline constexpr unsigned TYPE1 = 0;
inline constexpr unsigned TYPE2 = 1;
} // namespace wall_enum

/// A piece of broken wall. A type gives its picture and torches in `init`, and frees its torches before the picture.
class wall_abstract : public engine::sprite {
protected:
    void init() override {}
    /// Frees the picture.
    void on_dispose() override;

    engine::ref<engine::image> img_bg_;
};

/// The left wall, with one torch.
class wall_type1 : public wall_abstract {
protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<decoration> torch_;
};

/// The right wall, with two torches.
class wall_type2 : public wall_abstract {
protected:
    void init() override;
    void on_dispose() override;

private:
    std::vector<engine::ref<decoration>> torch_vec_;
};

} // namespace packbound::stages
