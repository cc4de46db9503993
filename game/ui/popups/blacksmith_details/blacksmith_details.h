#pragma once

#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

/// A small card that explains one thing of the forge; a touch outside closes it. Every show draws the body afresh
/// from the argument, so a card asked for again while it fades shows the new one.
template <class Arg> class forge_card : public popup_with<Arg> {
protected:
    /// The card's atlas, whose frame "bg" is the card, and the close button's frame of the common atlas.
    virtual const char* atlas_base() const { return "popups/ingredient/ingredient"; }
    virtual const char* close_face() const { return "btn/btn_close3"; }

    void setup() override { this->make_atlas(atlas_base()); }
    void init_contents() override;
    void refresh() override;
    /// Fills the body, which starts empty at every show.
    virtual void make_body(engine::sprite* in_body, engine::rect in_room) = 0;

    engine::ref<engine::sprite> body_;
    engine::rect room_;
};

/// One of the four ingredients: its picture, name, what it is and, when asked, how many the player holds.
class ingredient : public forge_card<ingredient_arg> {
public:
    static ingredient_arg sample_arg() { return {3, true}; }

private:
    void make_body(engine::sprite* in_body, engine::rect in_room) override;
};

/// A disassembly hammer and the ingredients it breaks into.
class croong_hammer : public forge_card<croong_hammer_arg> {
public:
    static croong_hammer_arg sample_arg() { return {199}; }

private:
    const char* atlas_base() const override { return "popups/croong_hammer/croong_hammer"; }
    const char* close_face() const override { return "btn/btn_close"; }
    void make_body(engine::sprite* in_body, engine::rect in_room) override;
};

/// A short sword made only to be a reinforcement's material.
class reinforcement_short_sword : public forge_card<reinforcement_short_sword_arg> {
public:
    static reinforcement_short_sword_arg sample_arg() { return {295}; }

private:
    void make_body(engine::sprite* in_body, engine::rect in_room) override;
};

} // namespace packbound::ui::popups
