#include "game/ui/popups/level_up/level_up.h"

#include "game/conf.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/ui/common/tabbed_popup_impl.h"
#include "game/ui/popup/args/rebirth_piece_compose_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/level_up/level_up/part_level_up.h"
#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"
#include "game/ui/popups/level_up/rebirth_piece_reset/part_rebirth_piece_reset.h"
#include "game/ui/popups/level_up/unit_rows.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound {
template class tabbed_popup_of<ui::popups::level_up::level_up_fields>;
} // namespace packbound

namespace packbound::ui::popups::level_up {
namespace {

/// A test build hands the tester pieces to merge: five dual pieces of 5 points and five ATK pieces of 1 point, each
/// saved and synced on its own.
void add_test_pieces() {
    using logic::rebirth_piece::rebirth_piece_info;
    using piece_enum = logic::rebirth_piece::rebirth_piece_enum;
    namespace stat = obj::stat_enum;
    auto& owned = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    for (int made = 0; made < 5; ++made) {
        const auto dual = engine::make<rebirth_piece_info>(-1, piece_enum::TYPE_MULTI, 5);
        dual->push_stat(stat::INDEX_HP, 50);
        dual->push_stat(stat::INDEX_MP, 5);
        owned.add(dual);
        logic::save_data::save_data_manager::getInstance().sync();
    }
    for (int made = 0; made < 5; ++made) {
        const auto single = engine::make<rebirth_piece_info>(-1, piece_enum::TYPE_ATK, 1);
        single->push_stat(stat::INDEX_ATTACK, 4);
        owned.add(single);
        logic::save_data::save_data_manager::getInstance().sync();
    }
}

// The panel "bg": the tabs at its top left, the compose button towards its top right, the parts under them.
constexpr engine::point TAB_PLACE{place::LEFT, 30};
// The compose button's caption stands under its picture as a tab's does: as wide as a tab's step of 123, at 18.
constexpr double TAB_STEP = 123;
constexpr double CAPTION_SIZE = 18;
constexpr double CAPTION_HEIGHT = 26;
constexpr engine::point COMPOSE_PLACE{480, 30};
constexpr double PART_Y = 152;

/// A caption's box under a picture button of that width, as wide as a tab's step.
engine::rect caption_under(double in_width, double in_height) {
    return {(in_width - TAB_STEP) / 2, in_height + 2, TAB_STEP, CAPTION_HEIGHT};
}

} // namespace

void level_up::init_contents() {
    builds_close_later_ = true;
    init_panel("");
    init_tab_bar(engine::make<tab::tab_list>(atlas_.get()), TAB_PLACE, false);
    // The close button comes after the tabs, and the compose button after it.
    add_panel_close();
    // It opens the merging in silence, with ten pieces to merge first in a test build.
    if (engine::texture* const face = atlas_->get_texture("menu/rebirth_piece_compose"))
        btn_rebirth_piece_compose_ =
            kit::init_text_btn(group_, face,
                               {this,
                                [] {
                                    if (conf::is_test()) add_test_pieces();
                                    popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE, {});
                                }},
                               lang_text(lang_enum::REBIRTH_PIECE_COMPOSE), COMPOSE_PLACE.x, COMPOSE_PLACE.y,
                               {.box = caption_under(face->width(), face->height()), .size = CAPTION_SIZE});
    complete_init();
    // Once the panel stands centred, the three parts in tab order, each under the tab bar at the contents' left edge;
    // the popup shows itself a moment later.
    const auto add_tab = [this](engine::ref<part_abstract> in_part) {
        in_part->set_position(place::LEFT, PART_Y);
        add_part(in_part.get());
    };
    add_tab(engine::make<part_level_up>(atlas_));
    add_tab(engine::make<rebirth_piece::rebirth_piece>(atlas_));
    add_tab(engine::make<rebirth_piece_reset::rebirth_piece_reset>(atlas_));
}

// The requested tab, before anything else of the show.
void level_up::set_arg(const level_up_arg& in_arg) { temp_tab_index_ = in_arg.tab; }

void level_up::onHide() {
    popup_taking::onHide();
    hear_tabs(false);
    popup_manager::getInstance().remove_item(id_of(*this));
}

void level_up::on_dispose() {
    hear_tabs(false);
    // Both buttons, then the bar, then the parts.
    btn_close_.dispose_and_reset();
    btn_rebirth_piece_compose_.dispose_and_reset();
    dispose_tab();
    dispose_parts();
    temp_tab_index_ = -1;
    popup_taking::on_dispose();
}

} // namespace packbound::ui::popups::level_up
