#pragma once

#include "engine/vexel/text_field.h"
#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::level_up {

/// The base of the level-up popup's three tabs: a description and one scrolling list, rebuilt from its top at every
/// show and heard only while the tab is shown.
class part_abstract : public ui::common::part_base {
public:
    /// The popup's atlas, borrowed.
    explicit part_abstract(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// A subclass makes its list holder here; the popup calls it once, right after making the part.
    void init_list() override {}
    /// Listens, rebuilds the list, then shows.
    void show() override;
    void hide() override;

protected:
    /// False without a list holder or when already done; an override acts only when the base did.
    virtual bool add_event();
    virtual bool remove_event();
    /// False in the base; a subclass fills its list.
    virtual bool make_list() { return false; }
    /// False in the base; a subclass rebuilds its list.
    virtual bool reset() { return false; }
    void on_dispose() override;

    engine::ref<engine::texture_atlas> atlas_;
    /// The description at the top of the tab, made by the subclass in `init`.
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<list_obj> list_obj_;
    bool did_add_event_ = false;
};

} // namespace packbound::ui::popups::level_up
