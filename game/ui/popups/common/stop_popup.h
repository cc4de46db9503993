#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// A message that stops play: the game goes offline, and neither the back key nor a touch outside closes it.
class stop_popup : public popup_base {
protected:
    explicit stop_popup(int in_text_id) : text_id_(in_text_id) {}

    enum class place { left, middle, right };

    virtual void add_buttons() = 0;
    /// Only the first press of any button counts.
    void add_button(place in_place, const char* in_frame, int in_caption_id, engine::callback<> in_action);

private:
    void setup() override;
    void init_contents() override;
    void refresh() override;

    int text_id_;
};

} // namespace packbound
