#include "game/ui/popups/card_big_list/card_big_list.h"

#include "game/logic/enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_big_list {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
/// Of the touch area behind the cards.
constexpr double TOUCH_AREA_ALPHA = 0.01;
constexpr double BUILD_DELAY_MS = 1;

} // namespace

card_big_list::card_big_list() : popup_with(true, true, BACKDROP_ALPHA) {}

// The group and the touch area behind the cards come 1 ms later, before the cards' atlas is asked for.
void card_big_list::init() {
    show_loading_circle(*this);
    engine::set_timeout({this,
                         [this] {
                             // A retry after a failed atlas asks for the atlas again over the ground it has.
                             if (!group_) {
                                 init_group();
                                 // A nearly clear area over the whole screen lies behind the cards; a touch that
                                 // ends on it closes the view.
                                 const double height = enums::HEIGHT();
                                 engine::image* const area = kit::init_rect(group_, {0, 0, enums::WIDTH(), height},
                                                                            theme::BLACK, TOUCH_AREA_ALPHA, true);
                                 kit::on_tap(area, {this, [this] {
                                                        if (claim_click(*this)) hide();
                                                    }});
                                 group_width_ = enums::WIDTH();
                                 group_height_ = height;
                             }
                             // The circle stays up, and passes to the atlas's load.
                             make_named_atlas(*this, list::ATLAS);
                         }},
                        BUILD_DELAY_MS);
}

void card_big_list::init_contents() {
    complete_init();
    const double height = enums::HEIGHT();
    // The row comes once the view stands in its place.
    list_obj_ = list::add(group_, std::round((height - list::HEIGHT) / 2), {}, true);
}

bool card_big_list::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // Without a list there is nothing to leaf through.
    if (!arg_.card_index_vec) {
        hide(false);
        return false;
    }
    const list::fill_data fill{atlas_.get(), *arg_.card_index_vec, arg_.select_card_index};
    // The card row, which the base keeps as the screen's list.
    auto* const strip = static_cast<list::list*>(list_obj_.get());
    strip->make(atlas_.get(), &fill);
    // A strip without a card leaves the whole screen to the touch that closes.
    strip->set_touchable(!strip->records().empty());
    return true;
}

void card_big_list::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::card_big_list
