#pragma once

#include "game/contents/album/album.h"

namespace packbound::contents::album {

/// Tab 4: the story scenes and notes, those still to come greyed. The scenes and the notes are cells of two kinds
/// in one list: each listing disposes every row and cell of the one before and makes its own anew.
class album_story : public album_part_abstract {
public:
    /// The sub-tabs: the scenes, and the notes.
    static constexpr int TAB_STORY = 0;
    static constexpr int TAB_NOTE = 1;

    explicit album_story(engine::texture_atlas* in_atlas);

private:
    void init() override;
    void init_tab_item() override;

public:
    bool init_list() override;

private:
    // A sub-tab other than the scenes' and the notes' leaves the list empty.
    bool make_list(int in_type) override;

public:
    bool reset(int in_tab) override;

private:
    /// Frees the panel picture, then the base.
    void on_dispose() override;

    engine::ref<engine::image> img_layer_;
};

} // namespace packbound::contents::album
