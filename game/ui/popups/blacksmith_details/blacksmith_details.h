#pragma once

#include <array>

#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/theme.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {
class equipment_pic;
class txt_multiline;
} // namespace packbound

namespace packbound::ui::popups {

/// A small card that explains one thing of the forge; a touch outside closes it. Unless a card keeps the body it made
/// first, every show draws the body afresh from the argument.
template <class Arg> class forge_card : public popup_with<Arg> {
protected:
    /// The card's atlas, whose frame "bg" is the card, and the close button's frame of the common atlas.
    virtual const char* atlas_base() const { return "popups/ingredient/ingredient"; }
    virtual const char* close_face() const { return "btn/btn_close3"; }

    void init() override { this->make_atlas(atlas_base()); }
    void init_contents() override;
    void refresh() override;
    /// What a card builds once, under its close button, before it is shown.
    virtual void init_body(engine::sprite* /*in_body*/, engine::rect /*in_room*/) {}
    /// Fills the body, which starts empty at every show.
    virtual void make_body(engine::sprite* in_body, engine::rect in_room) = 0;

    engine::ref<engine::sprite> body_;
    engine::rect room_;
};

namespace croong_hammer {
/// The hammer card's yields, one for each hammer.
namespace type {

/// One ingredient a hammer may give: its picture, a button that explains it, its name and how many.
class item_ingredient : public engine::sprite {
public:
    static constexpr double WIDTH = 95;

    item_ingredient(int in_type, int in_count_min, int in_count_max)
        : type_(in_type), count_min_(in_count_min), count_max_(in_count_max) {}

    int type() const { return type_; }

private:
    void init() override;

    int type_;
    int count_min_;
    int count_max_;
};

/// A hammer's yield: its entries across the panel, in the order made.
class type_abstract : public engine::sprite {
protected:
    void init() override { init_item_vec(); }
    virtual void init_item_vec() {}
    /// Makes an entry, stands it at its place and adds it.
    void init_item_vec_internal(int in_type, int in_count_min, int in_count_max, double in_x, double in_y);

private:
    std::vector<engine::ref<item_ingredient>> item_vec_;
};

class type_a final : public type_abstract {
    void init_item_vec() override;
};
class type_b final : public type_abstract {
    void init_item_vec() override;
};
class type_c final : public type_abstract {
    void init_item_vec() override;
};

} // namespace type

/// A disassembly hammer and the ingredients it breaks into. Its picture and texts are built with the card and filled
/// at each show; the yield is made at the first show, above the rest.
class croong_hammer : public forge_card<croong_hammer_arg> {
public:
    static croong_hammer_arg sample_arg() { return {199}; }

private:
    const char* atlas_base() const override { return "popups/croong_hammer/croong_hammer"; }
    const char* close_face() const override { return "btn/btn_close"; }
    void init_body(engine::sprite* in_body, engine::rect in_room) override;
    void refresh() override;
    void make_body(engine::sprite* in_body, engine::rect in_room) override;

    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<type::type_abstract> type_obj_;
    /// Where the yield stands, under the description.
    engine::point yield_place_;
};

} // namespace croong_hammer

namespace reinforcement_short_sword {
/// The short sword card's bodies, one for each sword.
namespace type {

/// A short sword card's body, on a narrow column: the sword, its name, five lines of what it is in the sword's
/// colour, and the help in white. A sword of its own fills it in `set_info`.
class type_abstract : public engine::sprite {
protected:
    /// Makes the picture, the name, the help and the description, in the card's room.
    type_abstract(theme::color in_color, engine::rect in_room);
    /// Names the sword, writes its lines and shows its picture; nothing here.
    virtual void set_info() {}
    /// For `set_info`: the name, the five lines (-1 for an empty one) and the picture.
    void fill(int in_equipment_index, int in_name, const std::array<int, 5>& in_lines);

private:
    void init() override { set_info(); }

    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<txt_multiline> txt_desc_;
};

class type_a final : public type_abstract {
public:
    explicit type_a(engine::rect in_room);

private:
    void set_info() override;
};
class type_b final : public type_abstract {
public:
    explicit type_b(engine::rect in_room);

private:
    void set_info() override;
};

} // namespace type

/// A short sword made only to be a reinforcement's material.
class reinforcement_short_sword : public forge_card<reinforcement_short_sword_arg> {
public:
    static reinforcement_short_sword_arg sample_arg() { return {295}; }

private:
    void refresh() override;
    void make_body(engine::sprite* in_body, engine::rect in_room) override;

    /// The sword's body, made at the first show for the card's life.
    engine::ref<type::type_abstract> type_obj_;
};

} // namespace reinforcement_short_sword

} // namespace packbound::ui::popups
