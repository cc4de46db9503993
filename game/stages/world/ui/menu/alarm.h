#pragma once

#include "engine/vexel/button.h"

#include <array>

namespace packbound::stages::world {

/// A badge on a menu or a tab. A touch on it does what a touch on its owner does.
class alarm : public engine::sprite {
public:
    enum kind { TYPE_NORMAL, TYPE_NEW, TYPE_SUCCESS };

    explicit alarm(engine::callback<> in_callback);

    /// False for an unknown kind, or without its picture.
    bool set_type(int in_kind);
    /// Mirrors it within its own box.
    bool set_inverse();
    bool set_normal();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void on_dispose() override;

private:
    engine::ref<engine::button> btn_;
    /// By kind, taken when it is built.
    std::array<engine::texture*, 3> textures_{};
};

} // namespace packbound::stages::world
