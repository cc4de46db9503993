#pragma once

#include "game/contents/character_manage/widgets.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::character_manage::view::land_obj::menu_icon {

/// Where the selection ring, drawn from an icon's origin down and right, has its middle.
inline constexpr engine::point RING_MIDDLE{58.33, 23.33};
/// The emblems' places from an icon's origin, which their pictures are drawn to stand on the ring from.
inline constexpr engine::point SKILL_EMBLEM_PLACE{10, -60};
inline constexpr engine::point EQUIPMENT_EMBLEM_PLACE{12, -78};

/// Stands an icon on its set with its ring's middle at (x, 0).
inline void stand_at(engine::display_object* in_icon, double in_x) {
    in_icon->set_position(in_x - RING_MIDDLE.x, -RING_MIDDLE.y);
}

/// An icon's caption under its ring, centred, in the title face and the colour given.
engine::text_field* add_caption(engine::container* in_icon, theme::color in_color);

/// A mark on the ground that stands for one part of the screen: a ring that lights up while it is selected, and a
/// caption. The ring is drawn from the icon's origin, down and right. The plain one lies under the unit and takes no
/// touches.
class menu_icon : public engine::sprite {
public:
    enum menu_id {
        MENU_ICON_HERO_STAT,
        MENU_ICON_SKILL,
        MENU_ICON_INVENTORY,
        MENU_ICON_PET_SKILL,
        MENU_ICON_PET,
        MENU_ICON_PET_INVENTORY,
    };

    /// Keeps the callback that a touch on the icon calls; `init` builds the icon.
    explicit menu_icon(engine::callback<> in_callback = {}) : callback_(std::move(in_callback)) {}

protected:
    /// The ring, the emblem and the caption, in that order so that the ring lies under the rest, then the touches.
    void init() override;
    /// The selection ring.
    virtual void init_deco_select();
    /// The caption under the ring, centred, in the title face.
    virtual void init_text();
    /// The emblem, which takes the touch; the base has none.
    virtual void init_icon() {}

public:
    /// Shows the selection ring; a selected icon takes no touches.
    virtual bool select();
    virtual bool unselect();

protected:
    /// Listens, once, for touches on the emblem; false without one or when it listens already.
    virtual bool add_event();
    virtual bool remove_event();

public:
    /// The emblem and the icon.
    virtual void show();
    /// The emblem, the selection ring and the icon.
    virtual void hide();

protected:
    void on_dispose() override;
    /// Whether the emblem takes touches; nothing for an icon without one.
    virtual void enabled(bool in_enabled) {
        if (deco_icon_) deco_icon_->set_touchable(in_enabled);
    }

    engine::ref<decoration> deco_icon_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<decoration> deco_select_;
    engine::callback<> callback_;
    bool did_add_event_ = false;
};

/// The ring under the hero, with no caption: it only marks the hero as chosen.
class menu_icon_hero : public menu_icon {
protected:
    void init() override { init_deco_select(); }
};

/// The ring under a pet, with the pet's job as its caption; it takes no touches.
class menu_icon_pet : public menu_icon {
public:
    /// The caption's text.
    void text(std::string_view in_text) {
        if (txt_name_) txt_name_->set_text(in_text);
    }

protected:
    void init() override {
        init_deco_select();
        init_text();
    }
};

inline constexpr char SKELETON_FOLDER[] = "kinemo/inventory/";
inline constexpr char SKILL_SKELETON[] = "inventory_icon_skill";
inline constexpr char EQUIPMENT_SKELETON[] = "inventory_icon_equipment";

/// An emblem with its caption, which a touch on the emblem answers. Each emblem stands at its own place on the ring.
template <class Base, const char* Skeleton, int Caption> class emblem_icon : public Base {
public:
    explicit emblem_icon(engine::callback<> in_callback) : Base(std::move(in_callback)) {}

protected:
    /// Built as the base builds, then captioned.
    void init() override {
        Base::init();
        if (this->txt_name_) this->txt_name_->set_text(lang_text(Caption));
    }
    /// The animated emblem, which takes the touch.
    void init_icon() override {
        this->deco_icon_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + Skeleton, Skeleton, 0, 0, false);
        if (!this->deco_icon_) return;
        this->deco_icon_->set_touchable(true);
        const engine::point place = Skeleton == SKILL_SKELETON ? SKILL_EMBLEM_PLACE : EQUIPMENT_EMBLEM_PLACE;
        this->deco_icon_->set_position(place.x, place.y);
    }
};

/// The hero's skills.
class menu_icon_skill : public emblem_icon<menu_icon, SKILL_SKELETON, lang_enum::SKILL> {
public:
    using emblem_icon::emblem_icon;
};

/// The equipment of the hero or of a pet: both carry the same caption.
class menu_icon_inventory : public emblem_icon<menu_icon, EQUIPMENT_SKELETON, lang_enum::EQUIPMENT> {
public:
    using emblem_icon::emblem_icon;
};

/// The picture of a pet's skill.
class menu_icon_pet_skill : public menu_icon {
public:
    explicit menu_icon_pet_skill(engine::callback<> in_callback) : menu_icon(std::move(in_callback)) {}

    /// False, and no picture, for an unknown skill.
    bool set_info(int in_skill_index);

protected:
    /// Its picture first, then its own ring over it; the picture takes the touch from the start.
    void init() override;
    /// A ring of its own, round the picture.
    void init_deco_select() override;
    /// The picture takes the touches, once.
    bool add_event() override;
    bool remove_event() override;
    /// The picture is its icon: it lets go of the picture where the base lets go of its emblem.
    void on_dispose() override;
    /// Whether the picture takes touches.
    void enabled(bool in_enabled) override { pic_->set_touchable(in_enabled); }

private:
    engine::ref<user_pic> pic_;
};

/// The base of the marks of a view that only looks at one fighter: the three ids of its parts, and captions plain in
/// one colour.
template <theme::color Caption> class detail_menu_icon : public menu_icon {
public:
    /// The three marks, by the part each stands for.
    enum menu_id { MENU_ICON_HERO_STAT = 0, MENU_ICON_SKILL = 1, MENU_ICON_INVENTORY = 2 };

protected:
    using menu_icon::menu_icon;
    /// The caption plain, made in the view's colour.
    void init_text() override { this->txt_name_ = add_caption(this, Caption); }
};

/// Such a view's marks over its own base: the ring under the figure, which takes no touch, and the two emblems.
template <class Base> class detail_icon_hero : public Base {
protected:
    void init() override { this->init_deco_select(); }
};
template <class Base, int Caption> using detail_icon_skill = emblem_icon<Base, SKILL_SKELETON, Caption>;
template <class Base, int Caption> using detail_icon_inventory = emblem_icon<Base, EQUIPMENT_SKELETON, Caption>;

} // namespace packbound::contents::character_manage::view::land_obj::menu_icon
