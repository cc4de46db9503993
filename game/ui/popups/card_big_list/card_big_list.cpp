#include "game/ui/popups/card_big_list/card_big_list.h"

#include "game/logic/enums.h"
#include "game/ui/popups/card_big_list/card_strip.h"

namespace packbound::ui::popups {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;

} // namespace

card_big_list::card_big_list() : popup_with(true, true, BACKDROP_ALPHA) {}

void card_big_list::setup() { make_atlas(card_strip::ATLAS); }

void card_big_list::init_contents() {
    init_group();
    strip_ = card_strip::add(group_, atlas_, 0);
    group_width_ = enums::WIDTH;
    group_height_ = card_strip::HEIGHT;
    complete_init();
}

void card_big_list::refresh() {
    card_strip::fill(strip_, arg_.card_index_vec, arg_.select_card_index);
    strip_->set_touchable(!strip_->records().empty());
    if (strip_->records().empty()) group_height_ = 0;
}

} // namespace packbound::ui::popups
