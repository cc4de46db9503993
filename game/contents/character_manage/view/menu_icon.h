#pragma once

#include "game/contents/character_manage/widgets.h"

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
    /// Listens, once, for touches on the touch target; false without one or when it listens already.
    virtual bool add_event();
    virtual bool remove_event();

public:
    /// The emblem and the icon.
    virtual void show();
    /// The emblem, the selection ring and the icon.
    virtual void hide();

protected:
    void on_dispose() override;
    /// Whether the icon takes touches; nothing for one without a touch target.
    virtual void enabled(bool in_enabled) {
        if (touch_area_) touch_area_->set_touchable(in_enabled);
    }

    /// The caption's text; nothing for an icon without one.
    void text(std::string_view in_text) {
        if (txt_name_) txt_name_->set_text(in_text);
    }
    /// A caption of another colour, plain, as the duel's are.
    void fix_caption_color(theme::color in_color) {
        if (!txt_name_) return;
        txt_name_->set_color(in_color);
        txt_name_->set_outline(std::nullopt);
    }
    /// An animated touchable emblem of the inventory's skeletons, which takes the touch.
    void make_icon(const std::string& in_skeleton);
    /// Where the emblem stands from the icon's origin; nothing for one without an emblem.
    void set_emblem_place(engine::point in_place);
    /// What a touch must end on for the callback.
    void set_touch_area(engine::display_object* in_target) { touch_area_ = in_target; }
    /// Lets go of the icon in its turn of the dispose: the emblem, or what an icon of its own shows instead.
    virtual void release_icon() { deco_icon_.reset(); }

private:
    void on_touch(const engine::touch_event& in_touch);

    engine::ref<decoration> deco_icon_;
    engine::ref<engine::text_field> txt_name_;

protected:
    engine::ref<decoration> deco_select_;

private:
    engine::callback<> callback_;
    bool did_add_event_ = false;
    engine::weak<engine::display_object> touch_area_;
};

/// The ring under the hero, with no caption: it only marks the hero as chosen.
class menu_icon_hero : public menu_icon {
protected:
    void init() override { init_deco_select(); }
};

/// The ring under a pet, with the pet's job as its caption; it takes no touches.
class menu_icon_pet : public menu_icon {
public:
    using menu_icon::text;

protected:
    void init() override {
        init_deco_select();
        init_text();
    }
};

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
        this->text(lang_text(Caption));
    }
    void init_icon() override {
        this->make_icon(Skeleton);
        this->set_emblem_place(Skeleton == SKILL_SKELETON ? SKILL_EMBLEM_PLACE : EQUIPMENT_EMBLEM_PLACE);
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
    /// The picture is its icon.
    void release_icon() override { pic_.reset(); }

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
    void init_text() override {
        menu_icon::init_text();
        fix_caption_color(Caption);
    }
};

/// Such a view's marks over its own base: the ring under the figure, which takes no touch, and the two emblems.
template <class Base> class detail_icon_hero : public Base {
protected:
    void init() override { this->init_deco_select(); }
};
template <class Base, int Caption> using detail_icon_skill = emblem_icon<Base, SKILL_SKELETON, Caption>;
template <class Base, int Caption> using detail_icon_inventory = emblem_icon<Base, EQUIPMENT_SKELETON, Caption>;

} // namespace packbound::contents::character_manage::view::land_obj::menu_icon
