#pragma once

#include <utility>
#include <vector>

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"

namespace packbound {

namespace ui::common {
class list_obj;
}
using ui::common::list_obj;

/// One page of a part; a subclass builds it in `init`.
class page_abstract : public engine::sprite {
public:
    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }
};

namespace ui::common {

/// What a popup asks of the panel of one of its tabs: to be shown and hidden, each answering true. A fixed panel of one
/// page is no more than this.
class part_base : public engine::sprite {
public:
    virtual bool show() {
        set_visible(true);
        return true;
    }
    virtual bool hide() {
        set_visible(false);
        return true;
    }
};

/// A panel drawn from its popup's atlas: it makes its content as it shows.
class atlas_part : public part_base {
public:
    explicit atlas_part(engine::texture_atlas* in_atlas = nullptr) : atlas_(in_atlas) {}

protected:
    /// Both answer false when there is nothing to do; an override calls the base first.
    virtual bool add_event();
    virtual bool remove_event();
    /// Runs at every show; makes the panel's content. Nothing here.
    virtual bool reset() { return false; }

public:
    bool show() override;
    bool hide() override;

protected:
    /// Stops hearing its events, frees its list and its arrows, forgets the atlas and its set-up, in that order; a
    /// panel that forgets its set-up first says so with `forgets_set_up_first`.
    void on_dispose() override;

    engine::ref<engine::texture_atlas> atlas_;

private:
    /// Whether the panel's events are heard; each kind of panel keeps it after its own fields.
    virtual bool& event_flag() = 0;
    // The steps of the disposal that the kinds of panel hold.
    virtual void clear_list() {}
    virtual void clear_arrows() {}
    virtual void clear_did_reset() {}
    /// Whether the set-up is forgotten before the atlas rather than after it.
    virtual bool forgets_set_up_first() const { return false; }
    /// Whether the disposal lets go of the atlas; a panel whose disposal ends with its list keeps it to the end.
    virtual bool drops_atlas_on_dispose() const { return true; }
};

/// What a panel's owner asks of it once, right after making it: to make its list.
class list_maker {
public:
    /// True when it made one.
    virtual bool init_list() = 0;

protected:
    ~list_maker() = default;
};

/// Nothing held ahead of a panel's list.
struct no_lead_fields {};

/// A description held ahead of the panel's list, for a panel that keeps them so.
struct desc_lead_fields {
    engine::ref<engine::text_field> txt_desc_;
};

/// A panel that holds at most one list and hears it while shown; the fields of `Lead` come before its list.
template <class Lead> class list_holder_of : public atlas_part, public list_maker, protected Lead {
public:
    using atlas_part::atlas_part;

    /// A list part makes its list here; its owner calls it once, right after making it. True when it made one; false
    /// here, and where the list exists already.
    bool init_list() override { return false; }

protected:
    bool add_event() override;
    bool remove_event() override;
    /// A list part fills its list here; false in the base.
    virtual bool make_list() { return false; }
    /// Whether a show measures its lists' touch boxes again, for a part that its popup places after making it; a part
    /// whose lists are made where it stands, or a panel without lists, answers false.
    virtual bool remeasures_on_show() const { return true; }

public:
    bool show() override;

protected:
    engine::ref<list_obj> list_obj_;

private:
    void clear_list() override;
};

extern template class list_holder_of<no_lead_fields>;
extern template class list_holder_of<desc_lead_fields>;
/// The list panel of most popups.
class list_holder : public list_holder_of<no_lead_fields> {
public:
    using list_holder_of::list_holder_of;
};

/// A panel with at most one list and nothing more.
template <class Lead> class list_part_of : public list_holder_of<Lead> {
public:
    using list_holder_of<Lead>::list_holder_of;

protected:
    bool did_add_event_ = false;

private:
    bool& event_flag() override { return did_add_event_; }
};

class list_part : public list_part_of<no_lead_fields> {
public:
    using list_part_of::list_part_of;
};

/// Pages that two arrows flip through, over a panel of `Base`, which keeps the panel's flags. A subclass builds them in
/// `init`.
template <class Base> class pager : public Base {
public:
    using Base::Base;

protected:
    /// Hides both arrows for one page or none, else shows them as the page allows; false before `init_arrow`.
    bool reset_arrow();

    /// Adds a page on top and appends it to the pages; the first show sets which one is seen.
    void add_page(page_abstract* in_page);
    /// Makes the arrows at their fixed places: the left one's corner, and the left edge of the right one's box, which
    /// is the left one mirrored. They turn a page in silence, unless a panel whose arrows click makes them with
    /// `init_arrow(true)`.
    void init_arrow(bool in_clicks = false);
    /// The first page shown and every other hidden; false without pages.
    bool reset_page();
    /// The arrows' enabling for the page shown; nothing while they are hidden.
    void refresh_arrow();
    /// One page back, or on; nothing at either end.
    void onClickLeft();
    void onClickRight();
    /// Null, and false, for a number without a page.
    page_abstract* get_page(int in_page) const;
    virtual bool show_page(int in_page);
    virtual bool hide_page(int in_page);
    /// Runs at every show. The first time it opens the first page and answers true.
    bool reset() override;
    /// Frees the pages, then the base's steps.
    void on_dispose() override;

private:
    static constexpr engine::point ARROW_LEFT_PLACE{-67, 390};
    static constexpr double ARROW_RIGHT_X = 605;
    static constexpr double ARROW_DISABLED_ALPHA = 0.3;

    /// In page order.
    std::vector<engine::ref<page_abstract>> page_vec_;
    engine::ref<engine::button> btn_arrow_left_;
    engine::ref<engine::button> btn_arrow_right_;

protected:
    /// The page shown and the index of the last page; -1 until the first show, and without pages. A part that
    /// sets them itself calls `reset_arrow` afterwards.
    int current_page_ = -1;
    int max_page_ = -1;

private:
    /// Marks the first show's set-up done; true only the first time.
    virtual bool take_first_reset() = 0;
    void clear_arrows() override;
    void free_arrows();
    /// Whether the disposal frees the arrows before the pages and then forgets the page shown, ahead of the base's
    /// steps, which then leave the arrows alone.
    virtual bool frees_arrows_with_pages() const { return false; }
};

/// The pager with the panel's flags after its pages.
template <class Base> class paged_part : public pager<Base> {
public:
    using pager<Base>::pager;

protected:
    bool did_add_event_ = false;
    /// Set by the first show's set-up; cleared by the disposal.
    bool did_reset_ = false;

private:
    bool& event_flag() override { return did_add_event_; }
    void clear_did_reset() override { did_reset_ = false; }
    bool take_first_reset() override { return !std::exchange(did_reset_, true); }
};

/// The panel of one tab of a popup: pages only, without a list.
using page_part = paged_part<atlas_part>;

/// The panel of one tab of a popup: a scrolling list, or pages that two arrows flip through. A subclass builds it in
/// `init`; the popup makes all its parts, gives each its list, hides them and shows the chosen one.
class part_abstract : public paged_part<list_holder> {
public:
    using paged_part::paged_part;

protected:
    /// The first show also calls `make_list`.
    bool reset() override;
    /// Its owner stands it in its group before the list is made, and the popup measures every list again as it
    /// moves, so a show measures nothing.
    bool remeasures_on_show() const override { return false; }
};

} // namespace ui::common

using ui::common::part_abstract;

} // namespace packbound
