#pragma once

#include <optional>

#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"

namespace packbound::contents::character_detail::skill {

namespace info {

/// What the two views' skill panels share: the skill of the selected slot, its picture at 117 x 111, its type, name
/// and description, with no cooltime.
class info_panel : public engine::sprite, public character_manage::skill::info::skill_lines {
public:
    /// A short room puts the texts beside the picture, a tall one under it; the panel has no ground.
    info_panel(const engine::rect& in_room, engine::point in_picture);

    /// From the skill table; false, and the panel as it was, for a skill not in it.
    bool set_info(int in_skill_index);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// -1 while empty.
    int skill_index() const { return skill_index_; }

private:
    int skill_type_ = -1;
    int skill_index_ = -1;
};

/// The duel view's panel.
class info_skill : public info_panel {
public:
    using info_panel::info_panel;
};

} // namespace info

namespace slot {

/// What the two views' skill slots share: the selected slot's icon takes no touch.
class detail_slot
    : public character_manage::skill::slot::skill_slot_of<character_manage::skill::slot::detail_slot_fields> {
public:
    detail_slot(int in_type, const engine::texture_atlas* in_atlas,
                character_manage::skill::slot::skill_slot_row* in_owner)
        : skill_slot_of(in_type, in_atlas, in_owner) {}

    bool set_info(int in_skill_index) override { return skill_slot_of::set_info(in_skill_index); }
    bool reset() override { return skill_slot_of::reset(); }
    /// The icon stops taking touches, then the mark shows; true.
    bool select() override;
    /// The icon takes touches again, then the mark hides; true.
    bool unselect() override;
    bool load_img(const std::string& in_path) { return skill_slot_of::load_img(in_path); }

protected:
    /// Built, then emptied.
    void init() override { reset(); }
};

/// One skill slot: the empty frame, the skill's icon, which alone takes a touch, the selection mark and, on the
/// third, the lock.
class slot : public detail_slot {
public:
    using detail_slot::detail_slot;
};

using character_manage::skill::slot::select_data;

/// Three slots 145 apart, of which only the first ever holds the loadout's one skill; the duel's row and the bridge
/// keeper's each add their own `refresh`.
/// Makes one of a view's skill slots.
using slot_maker = engine::ref<character_manage::skill::slot::skill_slot_base> (*)(
    int, const engine::texture_atlas*, character_manage::skill::slot::skill_slot_row*);

template <class Slot>
engine::ref<character_manage::skill::slot::skill_slot_base>
make_slot(int in_type, const engine::texture_atlas* in_atlas, character_manage::skill::slot::skill_slot_row* in_owner) {
    return engine::make<Slot>(in_type, in_atlas, in_owner);
}

class slot_strip : public character_manage::skill::slot::skill_slot_row {
public:
    /// Selects the slot of that kind and says so; false when there is none.
    bool select_using_slot_index(int in_type);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The second and third slots are drawn at that strength, or as they are without one; each view's row makes
    /// its own slots.
    slot_strip(const engine::texture_atlas* in_atlas, const engine::rect& in_strip,
               std::optional<double> in_unused_alpha, slot_maker in_make_slot);
};

/// The duel's row, which draws the second and third slots at half strength.
class slot_list : public slot_strip {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip)
        : slot_strip(in_atlas, in_strip, 0.5, &make_slot<slot>) {}

    /// The skill of the player's own duel loadout or of the opponent's; false, the slot left as it was, without it.
    bool refresh(bool in_is_hero);
};

} // namespace slot

/// The skill part over either view's part base: the three slots, and above them the panel that describes the selected
/// slot's skill or one picked in a list elsewhere while the part is shown.
template <class Base, class SlotList, class Info = info::info_skill> class skill_part : public Base {
public:
    /// Shows the panel and fills it; false when the skill is not in the table.
    bool set_info(int in_skill_index) {
        info_->show();
        return info_->set_info(in_skill_index);
    }

protected:
    explicit skill_part(engine::texture_atlas* in_atlas) : Base(Base::TYPE_SKILL_MANAGE, in_atlas) {}

    void init(engine::texture_atlas* in_atlas) override {
        engine::rect room = part_room(sheet_share_v<Base>).grown(-theme::GAP);
        const engine::rect strip = kit::take_bottom(room, SLOT_STRIP, theme::GAP);
        // The panel stands on the slate sheet in its own light lines, the picture at 117 x 111.
        info_ = this->add_child(engine::make<Info>(room, engine::point{117, 111}));
        slot_ = this->add_child(engine::make<SlotList>(in_atlas, strip));
    }
    bool add_event() override {
        if (!slot_ || !Base::add_event()) return false;
        slot_->add_event_listener(SlotList::EVENT_SELECT, this,
                                  [this](const slot::select_data& in_data) { set_info(in_data.skill_index); });
        // A skill picked in a list elsewhere; the slots stay as they are.
        game_manager::getInstance().add_event_listener(game_enum::EVENT_SELECT_SKILL, this,
                                                       [this](int in_skill_index) { set_info(in_skill_index); });
        return true;
    }
    /// The mirror of `add_event`: nothing without the slot row. Once the row has gone with the part, what is left
    /// listening belongs to a disposed part and is never called.
    bool remove_event() override {
        if (!slot_ || !Base::remove_event()) return false;
        slot_->remove_event_listener(SlotList::EVENT_SELECT, this);
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_SELECT_SKILL, this);
        return true;
    }
    /// After the base's show: the panel hidden on the first show only, the slots read anew (for the duel, for the
    /// player's own hero or the opponent) and the first selected.
    template <class... IsHero> void refresh_shown(IsHero... in_is_hero) {
        reset();
        slot_->refresh(in_is_hero...);
        slot_->select_using_slot_index(0);
    }
    void reset() {
        if (std::exchange(this->did_reset_, true)) return;
        info_->hide();
    }
    /// Frees the panel and the row, then what the base holds.
    void on_dispose() override {
        info_.dispose_and_reset();
        slot_.dispose_and_reset();
        Base::on_dispose();
    }

    engine::ref<Info> info_;
    engine::ref<SlotList> slot_;

private:
    static constexpr double SLOT_STRIP = 124;
};

/// The duel's skill part, for the player's own hero or the opponent.
class skill_manage : public skill_part<manage_part_abstract, slot::slot_list> {
public:
    explicit skill_manage(engine::texture_atlas* in_atlas) : skill_part(in_atlas) {}

    /// Shown, the slots read anew and the first selected.
    void show(bool in_is_hero) override;

protected:
    using manage_part_abstract::show;
};

} // namespace packbound::contents::character_detail::skill
