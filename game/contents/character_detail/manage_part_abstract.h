#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::contents::character_detail {

/// One of the three parts that take turns beneath a read-only character view: the stats, the equipment or the
/// skills. It hears what it listens to only while it is shown.
class manage_part_abstract : public character_manage::listening_sprite {
public:
    static constexpr int TYPE_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

    explicit manage_part_abstract(int in_type) : type_(in_type) {}

    /// The view calls it once, right after making the part.
    virtual void init_list(engine::texture_atlas* /*in_atlas*/) {}
    /// Fills the part's list, from what it is given or nothing; no part of these views has one, so false.
    virtual bool make_list(const engine::json& /*in_data*/ = engine::json()) { return false; }
    /// `is_hero` says whether the view shows the player's own duel hero.
    virtual void show(bool /*in_is_hero*/) { listening_sprite::show(); }
    using listening_sprite::show;
    int type() const { return type_; }

protected:
    /// A list, for a part that has one, scrolls only while the part listens.
    bool add_event() override {
        if (!listening_sprite::add_event()) return false;
        if (list_obj_) list_obj_->add_event();
        return true;
    }
    bool remove_event() override {
        if (!listening_sprite::remove_event()) return false;
        if (list_obj_) list_obj_->remove_event();
        return true;
    }
    void on_dispose() override {
        remove_event();
        if (list_obj_) list_obj_->dispose();
        did_reset_ = false;
        listening_sprite::on_dispose();
    }

    /// The part's scrolling list; none of these views makes one.
    engine::ref<list_obj> list_obj_;
    /// Set by a part once it has done its first-show work; cleared only when the part goes.
    bool did_reset_ = false;

private:
    int type_ = -1;
};

} // namespace packbound::contents::character_detail
