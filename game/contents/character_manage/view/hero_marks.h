#pragma once

#include <utility>

#include "engine/vexel/container.h"
#include "game/contents/character_manage/view/menu_icon.h"
#include "game/sound/sound_manager.h"

namespace packbound::contents::character_manage::view {

/// A hero's three marks on the land, one lit at a time: the ring under the figure, the skill's mark and the
/// equipment's. Each screen makes them of its own kinds and places them; a touch on the skill's or the equipment's
/// tells `Owner` the mark's id, lights it and clicks.
template <class Icon, class Hero, class Skill, class Inventory, class Owner> class hero_marks : public engine::sprite {
public:
    /// That mark alone lit; false, and nothing changed, for an id other than 0, 1 and 2.
    bool select_icon_using_type(int in_menu) {
        Icon* const chosen = icon(in_menu);
        if (!chosen) return false;
        for (int each = MARK_HERO; each <= MARK_INVENTORY; ++each) icon(each)->unselect();
        chosen->select();
        return true;
    }
    /// Lights the hero's ring.
    bool reset() { return select_icon_using_type(MARK_HERO); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The marks' ids, as the screens' menus number them.
    static constexpr int MARK_HERO = 0;
    static constexpr int MARK_SKILL = 1;
    static constexpr int MARK_INVENTORY = 2;

    explicit hero_marks(Owner* in_owner) : owner_(in_owner) {}

    Icon* icon(int in_menu) const {
        switch (in_menu) {
        case MARK_HERO: return icon_hero_;
        case MARK_SKILL: return icon_skill_;
        case MARK_INVENTORY: return icon_inventory_;
        default: return nullptr;
        }
    }
    /// The read-only views' marks: the ring under the figure, the skill's mark to its left and the equipment's to
    /// its right, in that order.
    void lay_detail_marks(engine::ref<Hero> in_hero, engine::ref<Skill> in_skill, engine::ref<Inventory> in_inventory) {
        constexpr double ICON_DISTANCE = 222;
        icon_hero_ = add_child(std::move(in_hero));
        land_obj::menu_icon::stand_at(icon_hero_, 0);
        icon_skill_ = add_child(std::move(in_skill));
        land_obj::menu_icon::stand_at(icon_skill_, -ICON_DISTANCE);
        icon_inventory_ = add_child(std::move(in_inventory));
        land_obj::menu_icon::stand_at(icon_inventory_, ICON_DISTANCE);
    }
    void touched(int in_menu) {
        if (owner_) owner_->dispatch_event(in_menu);
        select_icon_using_type(in_menu);
        play_click();
    }
    /// Lets go of the three marks.
    void on_dispose() override {
        for (engine::object* const mark :
             {static_cast<engine::object*>(icon_hero_.get()), static_cast<engine::object*>(icon_skill_.get()),
              static_cast<engine::object*>(icon_inventory_.get())})
            if (mark) mark->dispose();
        icon_hero_.reset();
        icon_skill_.reset();
        icon_inventory_.reset();
        engine::sprite::on_dispose();
    }

    engine::ref<Hero> icon_hero_;
    engine::ref<Skill> icon_skill_;
    engine::ref<Inventory> icon_inventory_;

private:
    engine::weak<Owner> owner_;
};

} // namespace packbound::contents::character_manage::view
