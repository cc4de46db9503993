#pragma once

#include "engine/vexel/text_field.h"
#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::level_up {

/// The base of the level-up popup's three tabs: a description and one scrolling list, rebuilt from its top at every
/// show and heard only while the tab is shown.
class part_abstract : public ui::common::list_part_of<ui::common::desc_lead_fields> {
public:
    /// The popup's atlas, borrowed.
    using list_part_of::list_part_of;

protected:
    /// False without a list holder or when already done; an override acts only when the base did.
    bool add_event() override { return list_obj_ && list_part_of::add_event(); }
    bool remove_event() override { return list_obj_ && list_part_of::remove_event(); }
    /// Each tab makes its list where it stands, under the tab bar of a panel already centred.
    bool remeasures_on_show() const override { return false; }
    // The description at the top of the tab, `txt_desc_`, made by the subclass in `init`, comes ahead of the list.
};

} // namespace packbound::ui::popups::level_up
