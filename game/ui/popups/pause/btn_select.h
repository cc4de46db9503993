#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

namespace btn_select_enum {
inline constexpr int TYPE_BGM = 0;
inline constexpr int TYPE_EFFECT = 1;
inline constexpr int TYPE_SYNC = 2;
inline constexpr int TYPE_INFINITE_BRIDGE_RESET = 3;
} // namespace btn_select_enum

/// The frames of one screen's square buttons, where each picture stands on the face, and the caption's box under it.
struct btn_select_look {
    const char* face;
    engine::rect caption;
    const char* off_mark;
    engine::point off_at;
    const char* music_icon;
    engine::point music_at;
    engine::point effect_at;
    engine::point save_at;
};

/// The pause screens' buttons; the options screen has its own frames on the same family.
inline constexpr btn_select_look PAUSE_LOOK{"btn2", {-5, 134, 159, 60}, "not_use", {20, 18},
                                            "bgm",  {16, 29},           {16, 29},  {11, 52}};

/// A square button with a caption under it. One that is a setting is crossed out while that is off.
class btn_select : public engine::sprite {
public:
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 160;

    /// Without an icon the face is the whole picture; without an off mark the button is no setting.
    struct parts {
        const char* face;
        engine::rect caption;
        const char* icon = nullptr;
        engine::point icon_at{};
        const char* off_mark = nullptr;
        engine::point off_at{};
    };

    btn_select(int in_type, const engine::texture_atlas* in_atlas, const parts& in_parts, int in_caption_id);

    int type() const { return type_; }
    /// Shows the setting as it stands now; false for a button that shows none.
    virtual bool refresh() { return false; }
    /// Shows or hides the crossed-out mark; false without one.
    bool set_visible_x(bool in_visible);

protected:
    virtual void onClick() = 0;

private:
    int type_;
    engine::ref<engine::image> img_x_;
};

class btn_select_bgm : public btn_select {
public:
    explicit btn_select_bgm(const engine::texture_atlas* in_atlas, const btn_select_look& in_look = PAUSE_LOOK);

    bool refresh() override;

protected:
    void onClick() override;
};

class btn_select_sound : public btn_select {
public:
    explicit btn_select_sound(const engine::texture_atlas* in_atlas, const btn_select_look& in_look = PAUSE_LOOK);

    bool refresh() override;

protected:
    void onClick() override;
};

/// Saves to the cloud, after asking.
class btn_select_sync : public btn_select {
public:
    explicit btn_select_sync(const engine::texture_atlas* in_atlas, const btn_select_look& in_look = PAUSE_LOOK);

protected:
    void onClick() override;
};

/// Leaves the bridge for its entry screen in the hub, where a floor can be moved to or reserved.
class btn_select_infinite_bridge_reset : public btn_select {
public:
    explicit btn_select_infinite_bridge_reset(const engine::texture_atlas* in_atlas);

protected:
    void onClick() override;
};

} // namespace packbound::ui::popups
