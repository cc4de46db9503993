#pragma once

#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

/// Explains the card library, decks and the card shop, on a tab each.
class deck_home_help : public popup_base {
public:
    enum tab { TYPE_DESC, TYPE_DECK, TYPE_CARD };

private:
    // Its close button closes in silence.
    void setup() override {
        close_clicks_ = false;
        popup_base::setup();
    }
    void init_contents() override;
    void refresh() override { tab_list_->reset(TYPE_DECK); }
    void show_page(int in_tab);

    engine::ref<tab_list_abstract> tab_list_;
    engine::ref<engine::text_field> txt_page_title_;
    engine::ref<engine::text_field> txt_page_;
};

} // namespace packbound::ui::popups
