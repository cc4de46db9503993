#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 2: every pet of the pet table on its plinth, owned or not.
class album_pet : public album_part_abstract {
public:
    explicit album_pet(engine::texture_atlas* in_atlas);

private:
    void init() override;

public:
    bool init_list() override;

private:
    /// The list is handed the type and lists every pet whatever it is.
    bool make_list(int in_type) override;

public:
    bool reset(int in_tab) override;

private:
    /// Frees the panel picture, then the base.
    void on_dispose() override;

    engine::ref<engine::image> img_layer_;
};

} // namespace packbound::contents::album
