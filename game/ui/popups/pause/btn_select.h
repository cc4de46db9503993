#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

namespace btn_select_enum {
inline constexpr int TYPE_BGM = 0;
inline constexpr int TYPE_EFFECT = 1;
inline constexpr int TYPE_SYNC = 2;
inline constexpr int TYPE_INFINITE_BRIDGE_RESET = 3;
} // namespace btn_select_enum

/// A square button of the pause screens with a caption under it. One that is a setting is crossed out while that is
/// off.
class btn_select : public engine::sprite {
public:
    btn_select(int in_type, const engine::texture_atlas* in_atlas) : type_(in_type), atlas_(in_atlas) {}

protected:
    /// Each button builds its face, pictures and caption here, once it is whole.
    virtual void init(const engine::texture_atlas* /*in_atlas*/) {}
    /// The face; nothing is made without its frame.
    virtual void init_btn(const engine::texture_atlas* in_atlas);
    virtual void init_text_name(std::string_view in_text);
    virtual void onClick() {}

public:
    /// Shows the setting as it stands now; false for a button that shows none.
    virtual bool refresh() { return false; }
    /// Shows or hides the crossed-out mark; false without one.
    virtual bool set_visible_x(bool in_visible);

protected:
    void on_dispose() override;

public:
    virtual int type() const { return type_; }

protected:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_;
    engine::ref<engine::image> img_x_;
    engine::ref<engine::text_field> txt_name_;

private:
    void made() override { init(atlas_); }

    int type_ = -1;
    const engine::texture_atlas* atlas_;
};

class btn_select_bgm : public btn_select {
public:
    explicit btn_select_bgm(const engine::texture_atlas* in_atlas) : btn_select(btn_select_enum::TYPE_BGM, in_atlas) {}

    bool refresh() override;

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

class btn_select_sound : public btn_select {
public:
    explicit btn_select_sound(const engine::texture_atlas* in_atlas)
        : btn_select(btn_select_enum::TYPE_EFFECT, in_atlas) {}

    bool refresh() override;

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// Saves to the cloud, after asking.
class btn_select_sync : public btn_select {
public:
    explicit btn_select_sync(const engine::texture_atlas* in_atlas)
        : btn_select(btn_select_enum::TYPE_SYNC, in_atlas) {}

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

} // namespace packbound::ui::popups
