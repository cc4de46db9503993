#pragma once

#include "game/logic/dungeon/dungeon_entry.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/dungeon_enter_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/screen.h"

namespace packbound {
class counts_wait;
class text_button;
class decoration;
class user_pic;
} // namespace packbound

namespace packbound::ui::popups {

/// What sets the entries of the five-act dungeons and of the special modes apart: where their free entries come
/// from, and where an entry leads.
struct entry_confirm_rules {
    const logic::dungeon::dungeon_entry::entry_kind& kind;
    bool (*enter)(const logic::dungeon::data::dungeon_entry_data& in_row, const std::function<void()>& in_leave);
};

/// Asks before entering a dungeon mode, with what the entry will take: a free entry, keys, or the price. Its
/// confirmation pays and sets out; a shortage leaves it open.
class entry_confirm : public panel_popup {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    explicit entry_confirm(const entry_confirm_rules& in_rules) : rules_(in_rules) {}

    void init() override;
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    /// Once the guard is set the close button is silent; otherwise it clicks, takes the guard and hides.
    bool claims_close_before_sound() const override { return true; }
    bool marks_close_after_sound() const override { return true; }

private:
    const entry_confirm_rules& rules_;
    engine::ref<decoration> deco_;
    engine::ref<engine::button> btn_close_;
    engine::ref<text_button> btn_enter_;
    engine::ref<engine::text_field> txt_desc_;
    /// The cost's picture and text, side by side under the description.
    engine::ref<user_pic> img_cost_;
    engine::ref<engine::text_field> txt_cost_;

protected:
    /// The row to enter, as the argument gives it.
    const logic::dungeon::data::dungeon_entry_data* data_ = nullptr;

private:
    engine::ref<counts_wait> wait_;
};

class dungeon_enter_confirm : public popup_taking<dungeon_enter_confirm_arg, entry_confirm> {
public:
    /// The colour of the free entry's text.
    static constexpr theme::color TXT_COLOR_FREE = 0x00CCCC;

    dungeon_enter_confirm() : popup_taking(RULES) {}

private:
    static const entry_confirm_rules RULES;

protected:
    /// An argument without a row keeps the row given before.
    void set_arg(const dungeon_enter_confirm_arg& in_arg) override {
        if (in_arg.data) data_ = in_arg.data;
    }
    void onHide() override {
        popup_taking::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }
};

} // namespace packbound::ui::popups
