#pragma once

#include "game/ui/screen.h"

namespace packbound::contents::blacksmith::btn {

/// A door of the forge: its picture, darkened while pressed, with its caption in the lower right corner over it.
class btn_abstract : public engine::sprite {
public:
    btn_abstract(const engine::texture_atlas* in_atlas, std::string_view in_texture);

protected:
    using engine::sprite::init;
    /// Makes the button, then its caption; run as the door is made, so that a door's own `init` is the one run.
    void made() override { init(atlas_, texture_); }
    virtual void init(const engine::texture_atlas* in_atlas, std::string_view in_texture);
    /// What a press does; nothing here.
    virtual void onClick() {}
    void text(std::string_view in_caption);
    /// The button and the caption go with the door.
    void on_dispose() override {
        btn_ = kit::clear(btn_);
        txt_ = kit::clear(txt_);
        engine::sprite::on_dispose();
    }

    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;

private:
    const engine::texture_atlas* atlas_;
    std::string texture_;
};

class btn_disassemble : public btn_abstract {
public:
    explicit btn_disassemble(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas, "btn_disassemble") {}

protected:
    void init(const engine::texture_atlas* in_atlas, std::string_view in_texture) override;
    void onClick() override;
};

class btn_reinforcement : public btn_abstract {
public:
    explicit btn_reinforcement(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas, "btn_reinforcement") {}

protected:
    void init(const engine::texture_atlas* in_atlas, std::string_view in_texture) override;
    void onClick() override;
};

class btn_stat_reset : public btn_abstract {
public:
    explicit btn_stat_reset(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas, "btn_stat_reset") {}

protected:
    void init(const engine::texture_atlas* in_atlas, std::string_view in_texture) override;
    void onClick() override;
};

/// The crafting door, which only says that it is coming, with its level line under it.
class btn_make : public btn_abstract {
public:
    explicit btn_make(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas, "btn_make") {}

    void set_lv(int in_level);

protected:
    /// The button and its caption, then the level line, which always reads 0.
    void init(const engine::texture_atlas* in_atlas, std::string_view in_texture) override;
    void onClick() override;

private:
    engine::ref<engine::text_field> txt_lv_;
};

} // namespace packbound::contents::blacksmith::btn
