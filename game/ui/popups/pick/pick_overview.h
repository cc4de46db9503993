#pragma once

#include <string>
#include <vector>

#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/cube_pick_overview_arg.h"
#include "game/ui/popup/args/equipment_pick_overview_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

/// One thing that a pick can yield: a row of the equipment table or of the cube table.
struct overview_entry {
    bool is_cube = false;
    int index = -1;
};

/// Everything that a pick can yield, best first, in two columns. A pick that yields nothing closes it at once.
class pick_overview_base : public panel_popup {
protected:
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    /// Fills the list, or closes the screen when there is nothing to list.
    void show_entries(std::string_view in_title, std::vector<overview_entry> in_entries, std::string_view in_note);

private:
    /// Builds the list over the room that the note leaves, in rows tall enough for cubes when it lists them; again
    /// only when either changes.
    void lay_out_list(bool in_has_note, bool in_has_cubes);
    /// The ribbon names the pick, which each show writes.
    void keep_title(engine::text_field* in_title) override { txt_ribbon_ = in_title; }

    engine::rect room_;
    engine::ref<engine::text_field> txt_ribbon_;
    engine::ref<engine::text_field> txt_note_;
    engine::ref<engine::sprite> body_;
    engine::ref<list_view<overview_entry>> list_;
    bool has_note_ = false;
    bool has_cubes_ = false;
};

template <class Arg> class pick_overview : public popup_with<Arg, pick_overview_base> {
private:
public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onHide() override {
        popup_with<Arg, pick_overview_base>::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }
};

/// The pieces of an equipment pick; the premium kinds also tell of their sure grades.
using equipment_pick_overview = pick_overview<equipment_pick_overview_arg>;
/// The cubes of a cube pick's grade and of every better one.
using cube_pick_overview = pick_overview<cube_pick_overview_arg>;

template <> bool pick_overview<equipment_pick_overview_arg>::show(popup_arg in_arg);
template <> bool pick_overview<cube_pick_overview_arg>::show(popup_arg in_arg);

/// What an equipment pick of a kind can yield, in the overview's order.
std::vector<overview_entry> equipment_pick_entries(unsigned in_type, unsigned in_grade_type);

} // namespace packbound::ui::popups
