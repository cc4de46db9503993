#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 2: every pet of the pet table on its plinth, owned or not.
class album_pet : public album_part_abstract {
public:
    explicit album_pet(engine::texture_atlas* in_atlas);

    bool init_list() override;
    bool reset(int in_tab) override;

private:
    void init() override;
    list_obj* make_list_view(const engine::rect& in_area);
    /// The list lists the sub-tab's records itself.
    bool make_list(int in_type) override;
    /// Frees the panel picture, then the base.
    void on_dispose() override;

    engine::ref<engine::image> img_layer_;
};

} // namespace packbound::contents::album
