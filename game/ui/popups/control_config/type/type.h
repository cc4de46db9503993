#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups::control_config::type {

/// One control mode. The current one is marked and takes no touches.
class type_abstract : public engine::sprite {
protected:
    /// Built as soon as it is made, once the mode's own parts can answer.
    type_abstract(const engine::texture_atlas* in_atlas, int in_type) : type_(in_type), atlas_(in_atlas) {}

    /// The touch area, the two texts, the icon and the two marks; each mode then writes its texts.
    virtual void init(const engine::texture_atlas* in_atlas);
    /// Each mode's picture comes from the battle's own atlas, as on its control button.
    virtual void init_icon() {}
    virtual void init_icon_internal(engine::texture* in_texture);
    void on_dispose() override;

public:
    virtual int type() const { return type_; }
    /// An enabled entry takes touches and is unmarked; the current mode's entry is not enabled.
    virtual void enabled(bool in_enabled);

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::image> img_check_;
    engine::ref<scale9_image> img_choice_;

protected:
    // Each mode writes its own name and description.
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;

private:
    static constexpr theme::color TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr theme::color TXT_COLOR_SELECT = 0x10A8A3;
    int type_;
    const engine::texture_atlas* atlas_;

    void made() override { init(atlas_); }
};

class type_auto : public type_abstract {
public:
    explicit type_auto(const engine::texture_atlas* in_atlas);

private:
    void init(const engine::texture_atlas* in_atlas) override;
    void init_icon() override;
};

class type_semi_auto : public type_abstract {
public:
    explicit type_semi_auto(const engine::texture_atlas* in_atlas);

private:
    void init(const engine::texture_atlas* in_atlas) override;
    void init_icon() override;
};

class type_manual : public type_abstract {
public:
    explicit type_manual(const engine::texture_atlas* in_atlas);

private:
    void init(const engine::texture_atlas* in_atlas) override;
    void init_icon() override;
};

} // namespace packbound::ui::popups::control_config::type
