#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 0: every kind of gear of one slot, owned or not, the best grade first.
class album_equipment : public album_part_abstract {
public:
    /// The queue's category of the tab's pictures.
    static constexpr const char* CATEGORY = "album_equipment";

    explicit album_equipment(engine::texture_atlas* in_atlas);

private:
    void init() override;
    void init_tab_item() override;

public:
    bool init_list() override;

private:
    /// The list lists the sub-tab's kinds itself.
    bool make_list(int in_type) override;

public:
    bool reset(int in_tab) override;

private:
    /// The tab's pictures still waiting in the queue are not wanted any more.
    void on_dispose() override;
};

} // namespace packbound::contents::album
