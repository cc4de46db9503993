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
    /// Builds the button, then the caption; a door then names itself.
    explicit btn_abstract(engine::texture* in_texture);

protected:
    virtual void onClick() {}
    void text(const std::string& in_text);

private:
    void on_dispose() override;

    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
};

/// Leads to the deck shop.
class btn_manage : public btn_abstract {
public:
    explicit btn_manage(engine::texture* in_texture);

private:
    void onClick() override;
};

/// Leads to the album, on its first page.
class btn_album : public btn_abstract {
public:
    explicit btn_album(engine::texture* in_texture);

private:
    void onClick() override;
};

/// Leads to the card shop.
class btn_card_shop : public btn_abstract {
public:
    explicit btn_card_shop(engine::texture* in_texture);

private:
    void onClick() override;
};

} // namespace packbound::ui::popups::deck_home::btn
