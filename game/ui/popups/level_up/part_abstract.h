#pragma once

#include "engine/vexel/text_field.h"
#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::level_up {

/// The base of the level-up popup's three tabs: a description and one scrolling list.
class part_abstract : public ui::common::part_abstract {
public:
    using ui::common::part_abstract::part_abstract;

protected:
    /// The description at the top of the tab, made by the subclass in `init`.
    engine::ref<engine::text_field> txt_desc_;
};

} // namespace packbound::ui::popups::level_up
