#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/pause_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/pause/btn_select.h"

namespace packbound::ui::popups {

/// Holds a battle still, and offers to go on, to leave, and the sound settings.
/// What the pause boxes share: the title line, the row of switches and the two buttons, resume and leave.
class pause_abstract : public panel_popup {
protected:
    pause_abstract() : panel_popup(true, false) {}

    /// The atlas alone: the box between the bridge's fights shows no circle and keeps its scale.
    void init() override { make_named_atlas(*this, "popups/pause/pause"); }
    void init_contents() override;

public:
    /// False, closed again at once, where the box may not stay open.
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Whether the box may stay open on the present stage; checked before it sets anything up.
    virtual bool stays_open() const { return true; }
    /// The row of switches; the bridge's own pause swaps the cloud save for its entry screen.
    virtual std::vector<engine::ref<btn_select>> make_toggles() const;
    /// The title line's text; between the bridge's fights the box is an options box rather than a pause.
    virtual std::string_view title() const { return "Pause"; }
    /// The picture beside the title.
    virtual const char* icon() const { return "icon"; }
    /// The line under the buttons that tells what leaving costs.
    virtual bool has_warning() const { return true; }
    /// Whether a choice hides the box before its action runs, rather than after.
    virtual bool hides_before_choice() const { return false; }
    /// Whether resume is built before leave; the bridge's box builds leave first.
    virtual bool builds_resume_first() const { return false; }
    /// What resume and leave run; either may be empty.
    virtual engine::callback<> resume_action() const = 0;
    virtual engine::callback<> leave_action() const = 0;
    void on_dispose() override;

private:
    /// Takes a copy: the box may be disposed, and its callbacks cleared, before the callback runs.
    void choose(engine::callback<> in_callback);

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_warning_;
    engine::ref<text_button> btn_resume_;
    engine::ref<text_button> btn_leave_;
    std::vector<engine::ref<btn_select>> btn_select_vec_;
};

/// The battle's pause: its two buttons run what the battle hands it.
class pause : public popup_taking<pause_arg, pause_abstract> {
protected:
    /// The circle, then the atlas; the battle's pause does not rescale itself first.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/pause/pause");
    }
    /// False outside a battle: the box closes again at once.
    bool stays_open() const override;
    bool builds_resume_first() const override { return true; }
    /// Kept here, so that the show after the atlas load, which has no argument, still finds them.
    void set_arg(const pause_arg& in_arg) override;
    engine::callback<> resume_action() const override { return callback1_; }
    engine::callback<> leave_action() const override { return callback2_; }
    void onHide() override;
    void on_dispose() override;

private:
    /// On resume, and on leave; either may be absent.
    engine::callback<> callback1_;
    engine::callback<> callback2_;
};

} // namespace packbound::ui::popups
