#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 3: the monsters marked for the album on their plinths, the fields' and the bosses.
class album_monster : public album_part_abstract {
public:
    /// The sub-tabs: monsters of the fields, and bosses.
    static constexpr int TAB_NORMAL = 0;
    static constexpr int TAB_BOSS = 1;

    explicit album_monster(engine::texture_atlas* in_atlas);

private:
    void init() override;
    void init_tab_item() override;

public:
    bool init_list() override;

private:
    /// The list lists the sub-tab's records itself.
    bool make_list(int in_type) override;

public:
    bool reset(int in_tab) override;

private:
    /// Frees the panel picture, then the base.
    void on_dispose() override;

    engine::ref<engine::image> img_layer_;
};

} // namespace packbound::contents::album
