#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 1: the decks of one type that the player owns or the deck shop offers.
class album_deck : public album_part_abstract {
public:
    explicit album_deck(engine::texture_atlas* in_atlas);

private:
    void init() override;
    void init_tab_item() override;

public:
    bool init_list() override;

private:
    /// The list lists the sub-tab's decks itself.
    bool make_list(int in_type) override;

public:
    bool reset(int in_tab) override;

private:
    /// Frees the panel picture, then the base.
    void on_dispose() override;

    engine::ref<engine::image> img_layer_;
};

} // namespace packbound::contents::album
