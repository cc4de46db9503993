#pragma once

#include "game/ui/popups/option/btn/btn_abstract.h"

namespace packbound::ui::popups::option::btn {

/// Music on or off; it reads the setting once, when it is built.
class btn_bgm : public btn_abstract {
public:
    explicit btn_bgm(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// Sound effects on or off; the click follows the change, so turning them off is silent.
class btn_effect : public btn_abstract {
public:
    explicit btn_effect(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// The cloud save, after asking.
class btn_save : public btn_abstract {
public:
    explicit btn_save(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// The difficulty select, on a face of its own.
class btn_level_select : public btn_abstract {
public:
    explicit btn_level_select(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void init_btn(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// The store's page of the game.
class btn_review : public btn_abstract {
public:
    explicit btn_review(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// The credits.
class btn_credit : public btn_abstract {
public:
    explicit btn_credit(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

/// The game's community page, on a face of its own.
class btn_facebook : public btn_abstract {
public:
    explicit btn_facebook(const engine::texture_atlas* in_atlas);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void init_btn(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

} // namespace packbound::ui::popups::option::btn
