#pragma once

#include <functional>
#include <vector>

#include "game/ui/common/list_obj.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/album_arg.h"

namespace packbound::contents::album {

/// One tab of the album: a bar of sub-tabs, if any, over a list of what a table holds.
class album_part_abstract : public part_abstract {
public:
    struct sub_tab {
        int type;
        int caption_id;
    };
    /// The records of a sub-tab, by their table index.
    using lister = std::function<std::vector<int>(int in_type)>;

    album_part_abstract(const engine::rect& in_room, std::vector<sub_tab> in_sub_tabs, int in_default_type,
                        lister in_lister)
        : room_(in_room), sub_tabs_(std::move(in_sub_tabs)), default_type_(in_default_type),
          lister_(std::move(in_lister)) {}

    /// The sub-tab that the next show opens, once; -1 for the tab's own default.
    void request_sub_tab(int in_type) { requested_type_ = in_type; }

protected:
    /// Makes the list in the room left below the sub-tabs; null when the tab fills lists of its own.
    virtual list_view<int>* make_list_view(const engine::rect& in_room) = 0;
    /// Shows the records of a sub-tab.
    virtual void on_fill(int in_type, std::vector<int> in_records);

private:
    void init() override;
    bool reset() override;
    void fill(int in_type);

    engine::rect room_;
    std::vector<sub_tab> sub_tabs_;
    int default_type_;
    lister lister_;
    int requested_type_ = -1;
    engine::ref<tab_list_abstract> tabs_;
    engine::ref<list_view<int>> list_;
};

/// The collection book: every kind of equipment, the decks, the pets, the monsters and the story.
class album : public popup_with<album_arg, tabbed_popup> {
public:
    enum tab { TAB_EQUIPMENT, TAB_DECK, TAB_PET, TAB_MONSTER, TAB_STORY };

    static album_arg sample_arg() { return {}; }

private:
    void init_contents() override;
    void refresh() override;
    int first_tab() const override { return arg_.tab < 0 ? 0 : arg_.tab; }

    std::vector<engine::ref<album_part_abstract>> album_parts_;
};

} // namespace packbound::contents::album
