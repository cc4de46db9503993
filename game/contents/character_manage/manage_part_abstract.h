#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/json.h"
#include "game/contents/character_manage/layout.h"
#include "game/ui/common/list_obj.h"

namespace packbound::contents::character_manage {

/// Who a listening sprite has subscribed to, so that `remove_event` can let go of each of them.
struct listener_sources {
    /// Singletons, which outlive every screen, and children the sprite keeps.
    std::vector<engine::event_dispatcher*> sources_;
};

/// For a kind whose overrides take off the listeners they put on themselves: the base keeps no list of them.
struct no_listener_sources {};

/// Whether a kind's overrides take off their own listeners, as its fields say.
template <class Fields>
concept removes_own_listeners = Fields::removes_own_listeners;

/// A sprite that hears the managers only while it is shown; each kind shows and hides itself, and the screen that
/// makes one hides it once built. `Fields` holds what the kind keeps, in its own order, with `did_add_event_` among
/// them.
template <class Fields>
class listening_sprite_of
    : public engine::sprite,
      protected Fields,
      private std::conditional_t<removes_own_listeners<Fields>, no_listener_sources, listener_sources> {
protected:
    using Fields::did_add_event_;

    template <class... Args>
    explicit listening_sprite_of(Args&&... in_fields) : Fields(std::forward<Args>(in_fields)...) {}

    /// Runs once until `remove_event`: true when it did so. An override calls this first and adds its own listeners
    /// (through `listen`, or itself where it takes them off itself) only when it answered true.
    virtual bool add_event() { return !std::exchange(did_add_event_, true); }
    /// False when nothing was added.
    virtual bool remove_event() {
        if (!std::exchange(did_add_event_, false)) return false;
        if constexpr (!removes_own_listeners<Fields>)
            for (engine::event_dispatcher* const source : std::exchange(this->sources_, {}))
                source->remove_event_listeners(this);
        return true;
    }

    /// Whether `add_event` has run without a `remove_event` since.
    bool is_listening() const { return did_add_event_; }

    template <class Event, class Self, class Method>
    void listen(engine::event_dispatcher& in_source, const Event& in_event, Self* in_self,
                Method in_method) requires(!removes_own_listeners<Fields>) {
        in_source.add_event_listener(in_event, in_self, in_method);
        this->sources_.push_back(&in_source);
    }
};

/// What a part of the character screen keeps: its list holder, its two flags, then its type.
struct manage_part_fields {
    explicit manage_part_fields(int in_type) : type_(in_type) {}
    /// The part's scrolling list, for a part that has one.
    engine::ref<list_obj> list_obj_;
    bool did_add_event_ = false;
    /// Set by a part once it has done its first-show work; cleared only when the part goes.
    bool did_reset_ = false;
    int type_ = -1;
};

/// A part that takes turns with others under a character view: it has a type, may have a scrolling list, and hears
/// what it listens to only while it is shown. `Fields` holds `list_obj_`, `did_add_event_`, `did_reset_` and `type_`
/// in the order of the part's own kind.
template <class Fields> class listed_part_of : public listening_sprite_of<Fields> {
    using base = listening_sprite_of<Fields>;

public:
    explicit listed_part_of(int in_type) : base(in_type) {}

protected:
    /// Builds the part's fixed contents once it is made; nothing here.
    virtual void init(engine::texture_atlas* /*in_atlas*/) {}

public:
    /// The screen calls it once, right after construction; a part with a scrolling list builds it here.
    virtual void init_list(engine::texture_atlas*) {}
    /// Fills the list, from what the part is given or nothing; false when the part has none.
    virtual bool make_list(const engine::json& /*in_data*/ = engine::json()) { return false; }

protected:
    using base::is_listening;
    using Fields::did_reset_;
    using Fields::list_obj_;

    /// The list's scrolling runs only while the part listens.
    bool add_event() override {
        if (!base::add_event()) return false;
        if (list_obj_) list_obj_->add_event();
        return true;
    }
    bool remove_event() override {
        if (lets_list_go_first()) {
            if (!is_listening()) return false;
            if (list_obj_) list_obj_->remove_event();
            return base::remove_event();
        }
        if (!base::remove_event()) return false;
        if (list_obj_) list_obj_->remove_event();
        return true;
    }
    /// Whether `remove_event` lets go of the list's scrolling before the part's own listeners, as it took them on.
    virtual bool lets_list_go_first() const { return false; }

private:
    // A part learns whether it listens through `is_listening`; the flag itself stays the base's.
    using base::did_add_event_;

public:
    /// A part measures its lists where it makes them, so a show only listens and appears.
    virtual void show() {
        add_event();
        this->set_visible(true);
    }
    virtual void hide() {
        remove_event();
        this->set_visible(false);
    }

protected:
    void on_dispose() override {
        remove_event();
        if (list_obj_) list_obj_->dispose();
        // Both flags are cleared, whatever `remove_event` answered.
        did_reset_ = false;
        Fields::did_add_event_ = false;
        base::on_dispose();
    }

public:
    /// The part type given at construction.
    virtual int type() const { return Fields::type_; }

protected:
    /// For a part that takes its type only after what it keeps of its own.
    void set_type(int in_type) { Fields::type_ = in_type; }
};

/// One of the parts that take turns in the lower half of a character screen, keeping the screen's atlas as `atlas_`
/// where `Fields` places it. A subclass builds it in `init(atlas)`.
template <class Fields> class manage_part_abstract_of : public listed_part_of<Fields> {
public:
    /// The part type comes first; once made, the part builds itself in `init(atlas)`.
    manage_part_abstract_of(int in_type, engine::texture_atlas* in_atlas) : listed_part_of<Fields>(in_type) {
        Fields::atlas_ = in_atlas;
    }

protected:
    using listed_part_of<Fields>::init;
    using Fields::atlas_;

private:
    void init() final { init(atlas_.get()); }
};

/// A part's fields, with the atlas after them.
struct manage_part_atlas_fields : manage_part_fields {
    using manage_part_fields::manage_part_fields;
    engine::ref<engine::texture_atlas> atlas_;
};

/// The character screen's own part fields: each of its parts takes off the listeners it put on.
struct own_manage_part_fields : manage_part_fields {
    using manage_part_fields::manage_part_fields;
    static constexpr bool removes_own_listeners = true;
};

/// One of the parts that take turns in the lower half of the character screen. It keeps only its list holder, its
/// two flags and its type. A part builds its fixed contents in its own constructor, with the atlas it is given: an
/// override of `init(atlas)` would not run from this constructor.
class manage_part_abstract : public listed_part_of<own_manage_part_fields> {
public:
    manage_part_abstract(int in_type, engine::texture_atlas* /*in_atlas*/) : listed_part_of(in_type) {}

protected:
    using listed_part_of::set_type;
};

/// A part of another screen that keeps the screen's atlas after the base's fields, builds itself once made, and lets
/// go of the listeners it took through `listen` when it stops listening.
class atlas_manage_part : public manage_part_abstract, private listener_sources {
public:
    atlas_manage_part(int in_type, engine::texture_atlas* in_atlas)
        : manage_part_abstract(in_type, in_atlas), atlas_(in_atlas) {}

protected:
    /// The equipment parts keep the atlas first, then take their type.
    struct atlas_first {};
    atlas_manage_part(atlas_first, int in_type, engine::texture_atlas* in_atlas)
        : manage_part_abstract(-1, in_atlas), atlas_(in_atlas) {
        set_type(in_type);
    }

    /// As the base's, with the listeners taken through `listen` let go of as the flag drops.
    bool remove_event() override {
        if (!is_listening()) return false;
        if (lets_list_go_first() && list_obj_) list_obj_->remove_event();
        listening_sprite_of<own_manage_part_fields>::remove_event();
        for (engine::event_dispatcher* const source : std::exchange(sources_, {})) source->remove_event_listeners(this);
        if (!lets_list_go_first() && list_obj_) list_obj_->remove_event();
        return true;
    }

    template <class Event, class Self, class Method>
    void listen(engine::event_dispatcher& in_source, const Event& in_event, Self* in_self, Method in_method) {
        in_source.add_event_listener(in_event, in_self, in_method);
        sources_.push_back(&in_source);
    }

    using manage_part_abstract::init;

    engine::ref<engine::texture_atlas> atlas_;

private:
    void init() final { init(atlas_.get()); }
};

} // namespace packbound::contents::character_manage
