#pragma once

#include <string>

#include "engine/vexel/sprite.h"

namespace engine {
class button;
class text_field;
class texture;
} // namespace engine

namespace packbound::ui::popups::deck_home::btn {

/// One of the library's doors: a large picture button with a caption under it. Without a picture only the caption
/// stands.
class btn_abstract : public engine::sprite {
public:
    explicit btn_abstract(engine::texture* in_texture) : texture_(in_texture) {}

protected:
    /// Builds the button, then the caption; a door calls it first and then names itself.
    virtual void init(engine::texture* in_texture);
    virtual void onClick() {}
    void text(const std::string& in_text);

private:
    void init() final { init(texture_); }
    void on_dispose() override;

    engine::texture* texture_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
};

/// Leads to the deck shop.
class btn_manage : public btn_abstract {
public:
    using btn_abstract::btn_abstract;

private:
    void init(engine::texture* in_texture) override;
    void onClick() override;
};

/// Leads to the album, on its first page.
class btn_album : public btn_abstract {
public:
    using btn_abstract::btn_abstract;

private:
    void init(engine::texture* in_texture) override;
    void onClick() override;
};

/// Leads to the card shop.
class btn_card_shop : public btn_abstract {
public:
    using btn_abstract::btn_abstract;

private:
    void init(engine::texture* in_texture) override;
    void onClick() override;
};

} // namespace packbound::ui::popups::deck_home::btn
