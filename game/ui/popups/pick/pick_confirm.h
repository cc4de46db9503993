#pragma once

#include "game/ui/popup/args/cube_pick_confirm_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_free_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/message_panel.h"

namespace packbound::ui::popups {

/// The question before a pick: a message, a line about the sure grades, a confirm button that runs the pick and a
/// close button that does not. A touch outside does nothing.
class pick_confirm_base : public message_panel {
protected:
    using message_panel::message_panel;

    void init_contents() override;
    void onClose();
    /// Adds what stands under the question.
    virtual void init_notes() = 0;
    /// Shows the question.
    void show_question(std::string_view in_question);
    /// The one line under a pick's question, which each showing fills.
    engine::ref<engine::text_field> add_note_line();
    virtual void on_confirm() = 0;
    /// Runs the callback once per showing, then closes.
    void confirm_with(const engine::callback<>& in_callback);
};

/// One pick confirmation for each kind of argument; what it says comes from the argument.
template <class Arg> class pick_confirm : public popup_with<Arg, pick_confirm_base> {
private:
    void init_notes() override { txt_note_ = this->add_note_line(); }

public:
    bool show(popup_arg in_arg = {}) override;

private:
    /// Shows the question and the line under it, which may be empty.
    void show_texts(std::string_view in_question, std::string_view in_note = {}) {
        this->show_question(in_question);
        if (txt_note_) txt_note_->set_text(in_note);
    }
    void on_confirm() override { this->confirm_with(this->arg_.callback); }
    void onHide() override {
        popup_with<Arg, pick_confirm_base>::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }

    engine::ref<engine::text_field> txt_note_;
};

/// A paid premium pick of equipment, with its pity line.
using equipment_pick_premium = pick_confirm<equipment_pick_premium_arg>;
/// A premium pick paid with a card, which leaves the pity counter alone.
using equipment_pick_premium_free = pick_confirm<equipment_pick_premium_free_arg>;
/// A paid cube pick, with the pity line of the kinds that have one.
using cube_pick_confirm = pick_confirm<cube_pick_confirm_arg>;

} // namespace packbound::ui::popups

namespace packbound::ui::popups {

template <> bool pick_confirm<equipment_pick_premium_arg>::show(popup_arg in_arg);
template <> bool pick_confirm<equipment_pick_premium_free_arg>::show(popup_arg in_arg);
template <> bool pick_confirm<cube_pick_confirm_arg>::show(popup_arg in_arg);

} // namespace packbound::ui::popups
