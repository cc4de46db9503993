#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/json.h"
#include "game/contents/character_manage/layout.h"
#include "game/ui/common/list_obj.h"

namespace packbound::contents::character_manage {

/// A sprite that hears the managers only while it is shown. It starts hidden; each kind shows and hides itself.
class listening_sprite : public engine::sprite {
public:
    listening_sprite() { set_visible(false); }

protected:
    /// For a kind whose screen hides it itself once built, so it is left as made.
    struct left_as_made {};
    explicit listening_sprite(left_as_made) {}

    /// Runs once until `remove_event`: true when it did so. An override calls this first and adds its own listeners
    /// (through `listen`) only when it answered true.
    virtual bool add_event() { return !std::exchange(did_add_event_, true); }
    /// False when nothing was added.
    virtual bool remove_event() {
        if (!std::exchange(did_add_event_, false)) return false;
        for (engine::event_dispatcher* const source : std::exchange(sources_, {})) source->remove_event_listeners(this);
        return true;
    }

    /// Whether `add_event` has run without a `remove_event` since.
    bool is_listening() const { return did_add_event_; }
    /// For a part that goes: it counts as no longer listening, whatever its `remove_event` answered.
    void forget_listening() { did_add_event_ = false; }

    template <class Event, class Self, class Method>
    void listen(engine::event_dispatcher& in_source, const Event& in_event, Self* in_self, Method in_method) {
        in_source.add_event_listener(in_event, in_self, in_method);
        sources_.push_back(&in_source);
    }

private:
    /// Singletons, which outlive every screen, and children the sprite keeps.
    std::vector<engine::event_dispatcher*> sources_;
    bool did_add_event_ = false;
};

/// A part that takes turns with others under a character view: it has a type, may have a scrolling list, and hears
/// what it listens to only while it is shown.
class listed_part : public listening_sprite {
public:
    explicit listed_part(int in_type) : type_(in_type) {}
    listed_part(int in_type, left_as_made in_made) : listening_sprite(in_made), type_(in_type) {}

    /// The screen calls it once, right after construction; a part with a scrolling list builds it here.
    virtual void init_list(engine::texture_atlas*) {}
    /// Fills the list, from what the part is given or nothing; false when the part has none.
    virtual bool make_list(const engine::json& /*in_data*/ = engine::json()) { return false; }

protected:
    /// The list's scrolling runs only while the part listens.
    bool add_event() override {
        if (!listening_sprite::add_event()) return false;
        if (list_obj_) list_obj_->add_event();
        return true;
    }
    bool remove_event() override {
        if (lets_list_go_first()) {
            if (!is_listening()) return false;
            if (list_obj_) list_obj_->remove_event();
            return listening_sprite::remove_event();
        }
        if (!listening_sprite::remove_event()) return false;
        if (list_obj_) list_obj_->remove_event();
        return true;
    }
    /// Whether `remove_event` lets go of the list's scrolling before the part's own listeners, as it took them on.
    virtual bool lets_list_go_first() const { return false; }

public:
    /// A part measures its lists where it makes them, so a show only listens and appears.
    virtual void show() {
        add_event();
        set_visible(true);
    }
    virtual void hide() {
        remove_event();
        set_visible(false);
    }

protected:
    void on_dispose() override {
        remove_event();
        if (list_obj_) list_obj_->dispose();
        did_reset_ = false;
        forget_listening();
        listening_sprite::on_dispose();
    }

public:
    /// The part type given at construction.
    virtual int type() const { return type_; }

protected:
    /// For a part that takes its type only after what it keeps of its own.
    void set_type(int in_type) { type_ = in_type; }

    /// The part's scrolling list, for a part that has one.
    engine::ref<list_obj> list_obj_;
    /// Set by a part once it has done its first-show work; cleared only when the part goes.
    bool did_reset_ = false;

private:
    int type_ = -1;
};

/// One of the parts that take turns in the lower half of a character screen. A subclass builds it in `init(atlas)`.
class manage_part_abstract : public listed_part {
public:
    /// The part type comes first; once made, the part builds itself in `init(atlas)`.
    manage_part_abstract(int in_type, engine::texture_atlas* in_atlas)
        : listed_part(in_type, left_as_made{}), atlas_(in_atlas) {}

protected:
    /// The equipment parts keep the atlas first, then take their type.
    struct atlas_first {};
    manage_part_abstract(atlas_first, int in_type, engine::texture_atlas* in_atlas)
        : listed_part(-1, left_as_made{}), atlas_(in_atlas) {
        set_type(in_type);
    }

    /// Builds the part's fixed contents; nothing here.
    virtual void init(engine::texture_atlas* /*in_atlas*/) {}

    engine::ref<engine::texture_atlas> atlas_;

private:
    void init() final { init(atlas_.get()); }
};

} // namespace packbound::contents::character_manage
