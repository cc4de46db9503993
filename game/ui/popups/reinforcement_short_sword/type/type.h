#pragma once

#include "game/ui/popups/ingredient/ingredient.h"

namespace packbound::ui::popups {

namespace reinforcement_short_sword {
namespace type {

/// A short sword card's body, on a narrow column: the sword, its name, five lines of what it is in the sword's
/// colour, and the help in white. A sword of its own fills it in `set_info`.
class type_abstract : public engine::sprite {
protected:
    /// Makes the picture, the name, the help and the description in the sword's colour. Each sword's constructor then
    /// calls `set_info`, since a base's constructor cannot reach an override.
    explicit type_abstract(theme::color in_color);
    /// Names the sword, writes its lines and shows its picture; nothing here.
    virtual void set_info() {}

    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<txt_multiline> txt_desc_;
};

class type_a final : public type_abstract {
public:
    type_a();

private:
    void set_info() override;
};
class type_b final : public type_abstract {
public:
    type_b();

private:
    void set_info() override;
};

} // namespace type
} // namespace reinforcement_short_sword

} // namespace packbound::ui::popups
