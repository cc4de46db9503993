#pragma once

#include "game/ui/popup/vexel/popup.h"
#include "game/ui/theme.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::ui::popups::ingredient {

/// The card's bodies, one for each ingredient.
namespace type {

/// An ingredient card's body: the picture above its name, the count held, what it is and a help text.
class type_abstract : public engine::sprite {
public:
    /// Shows or hides the count line, which keeps its place; false when there is none.
    bool set_visible_count(bool in_visible);

protected:
    /// Makes the texts and then the picture, inside the card's rim; each ingredient's constructor then sets the
    /// picture, its texts and the count.
    explicit type_abstract(int in_type);

    int type_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_help_;
};

class type_a final : public type_abstract {
public:
    type_a();
};
class type_b final : public type_abstract {
public:
    type_b();
};
class type_c final : public type_abstract {
public:
    type_c();
};
class type_d final : public type_abstract {
public:
    type_d();
};

} // namespace type

} // namespace packbound::ui::popups::ingredient
