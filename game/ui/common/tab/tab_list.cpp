/*
 * Builds tabs, carries a press from a tab to its bar and keeps at most one tab selected. A kit
 * bar's init makes its tabs and hands them to add_tab, which sets the owner that a press needs.
 * onClick then calls the bar's select, which releases the former tab, disables the new one and
 * sends EVENT_SELECT. A selected tab is a disabled button, so enabled(bool) carries the look. The
 * bar's list holds references to the tabs, while its selection is a bare pointer that relies on
 * them.
 */
#include "game/ui/common/tab/tab_list.h"

#include "game/sound/sound_manager.h"

namespace packbound {
namespace {

/// Dark words need a light ground and no outline.
constexpr bool is_dark(theme::color in_color) { return (in_color & 0x808080) == 0; }

/// A tab drawn by the kit: night blue in a gold frame, or paper under dark words. Its picture stays as it is when it
/// is chosen: only its label's colour tells the selected one.
class kit_tab : public tab_btn_abstract {
public:
    // The owner is null until add_tab sets it; a press before that does nothing.
    kit_tab(int in_type, const engine::rect& in_box, std::string_view in_label, kit::tab_colors in_colors)
        : tab_btn_abstract(in_type, nullptr, nullptr, in_label, nullptr, in_colors.selected, in_colors.normal),
          box_(in_box), colors_(in_colors) {}

protected:
    void init(const engine::texture_atlas* /*in_atlas*/, engine::texture* /*in_texture*/,
              std::string_view in_label) override {
        // The face is silent: the tab's own press clicks. Its label is made at the bar's size, without an outline.
        kit::button* const face = kit::add_button(this, box_, kit::button_face(kit::hue::slate), in_label,
                                                  {this, &kit_tab::onClick}, false, theme::BUTTON.sized(colors_.size));
        // Being selected disables the button, so graying here, or fading through
        // mAlphaWhenDisabled below, would alter the face of the chosen tab.
        face->is_gray_when_disabled = false;
        btn_ = face;
        // A colour is dark when each of its channels is below 0x80: 0x402010 gets paper, 0x07DEE6
        // does not, since 0xDE has its top bit set. Only the normal colour decides, so the
        // selected colour must read on the same ground.
        if (is_dark(colors_.normal)) kit::add_surface(face->contents(), kit::surface::paper, box_);
        txt_ = face->caption();
        // The paper is added after the caption was made, so the caption is moved to stay above it.
        txt_->parent()->set_child_index(txt_, -1);
        face->mAlphaWhenDisabled = 1;
        enabled(true);
    }

private:
    engine::rect box_;
    kit::tab_colors colors_;
};

/// A bar of equal kit tabs across its box. Their types are 0, 1, 2... unless given.
class kit_tab_list : public atlas_tab_list {
public:
    kit_tab_list(const engine::rect& in_box, std::vector<std::string> in_labels, std::vector<int> in_types,
                 kit::tab_colors in_colors)
        : atlas_tab_list(nullptr), box_(in_box), labels_(std::move(in_labels)), types_(std::move(in_types)),
          colors_(in_colors) {}

protected:
    void init(const engine::texture_atlas* /*in_atlas*/) override {
        constexpr double TAB_GAP = 4;
        const int count = static_cast<int>(labels_.size());
        for (int at = 0; at < count; ++at) {
            const engine::rect box = kit::column({0, 0, box_.width, box_.height}, at, count, TAB_GAP);
            // Three labels with types {4, 7, 9} make tabs 4, 7 and 9; with no types they make 0, 1
            // and 2. A list that is given needs an entry for each label.
            const auto tab = engine::make<kit_tab>(types_.empty() ? at : types_[at],
                                                   engine::rect{0, 0, box.width, box.height}, labels_[at], colors_);
            tab->set_x(box.x);
            add_tab(this, tab);
        }
    }

private:
    engine::rect box_;
    std::vector<std::string> labels_;
    std::vector<int> types_;
    kit::tab_colors colors_;
};

} // namespace

// Without a button this returns before it touches the mark or the label, so a subclass must set
// btn_ before its first call.
template <class Fields> void ui::common::tab::tab_btn_abstract_of<Fields>::enabled(bool in_enabled) {
    if (!this->btn_) return;
    this->btn_->set_enabled(in_enabled);
    if (this->img_check_) this->img_check_->set_visible(!in_enabled);
    if (this->txt_) this->txt_->set_color(in_enabled ? this->txt_color_normal_ : this->txt_color_select_);
}

template <class Fields> void ui::common::tab::tab_btn_abstract_of<Fields>::init() {
    // The text moves into a local because init receives only a view of it: the view holds for the
    // length of the call, and an override that needs the words later must copy them. The two lent
    // pointers are nulled in the same step, so the tab does not keep them afterwards.
    const std::string text = std::move(init_text_);
    init_text_.clear();
    init(std::exchange(init_atlas_, nullptr), std::exchange(init_texture_, nullptr), text);
}

template <class Fields>
void ui::common::tab::tab_btn_abstract_of<Fields>::init(const engine::texture_atlas* in_atlas,
                                                        engine::texture* in_texture, std::string_view in_text) {
    engine::button* const plain =
        ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &tab_btn_abstract_of::onClick}, 0, 0, true);
    this->btn_ = plain;
    if (plain) plain->mAlphaWhenDisabled = 1;
    init_img_check(in_atlas);
    init_text(in_text);
    // Comes after both hooks, so that a mark or caption they made starts in the unselected look.
    enabled(true);
}

texture_tab::texture_tab(int in_type, engine::texture* in_normal, engine::texture* in_selected,
                         tab_list_abstract* in_owner)
    : tab_btn_abstract(in_type, nullptr, in_normal, {}, in_owner, theme::LIGHT, theme::LIGHT), selected_(in_selected) {}

// Only its button: darkened while pressed, and its selected face while disabled, at full opacity. It has no mark
// and no caption, and starts as a new button does.
void texture_tab::init(const engine::texture_atlas* /*in_atlas*/, engine::texture* in_texture,
                       std::string_view /*in_text*/) {
    engine::button* const plain =
        ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &texture_tab::onClick}, 0, 0, true);
    btn_ = plain;
    if (!plain) return;
    plain->mAlphaWhenDisabled = 1;
    // The inherited enabled(false) disables the button on selection, and that alone brings up this
    // picture; no override is needed to swap the two.
    plain->set_texture(selected_, engine::button_state::disabled);
}

engine::rect sub_tab_caption_box(const engine::texture* in_face, double in_y) {
    // A face 150 wide gives a box from 5 to 145, which is 140 wide.
    return {5, in_y, (in_face ? in_face->width() : 0) - 10, 32};
}

// An empty label box is not resolved here but goes to add_text as it is, so putting
// sub_tab_caption_box in its place is left to the caller.
engine::text_field* add_tab_caption(engine::container* in_tab, const tab_label& in_label, std::string_view in_caption,
                                    const theme::text_style& in_style) {
    theme::text_style style = in_style.sized(in_label.size);
    style.is_title_font = !in_label.is_string_font;
    engine::text_field* const caption =
        kit::add_text(in_tab, in_label.box, in_caption, style, text_align_enum::CENTER,
                      in_label.is_top_aligned ? text_align_enum::TOP : text_align_enum::CENTER);
    if (in_label.leading != 0) caption->set_leading(in_label.leading);
    caption->set_touchable(false);
    return caption;
}

template <class Fields> void ui::common::tab::tab_btn_abstract_of<Fields>::on_dispose() {
    // btn_ may hold any kind of button_base, and the two kinds are cleared by different helpers. A
    // null btn_ fails the cast as well and goes to kit::clear.
    auto* const plain = dynamic_cast<engine::button*>(this->btn_.get());
    this->btn_ = plain ? ui_util::clear_btn(plain) : kit::clear(this->btn_.get());
    this->txt_ = ui_util::clear_text(this->txt_);
    this->img_check_ = ui_util::clear_img(this->img_check_);
    this->type_ = -1;
    this->owner_.reset();
    sprite::on_dispose();
}

template <class Fields> void ui::common::tab::tab_btn_abstract_of<Fields>::onClick() {
    if (!this->owner_) return;
    play_click();
    this->owner_->select(this);
}

// The member bodies are defined in this source file, so another set of fields needs its own
// instantiation here, placed below all of them.
template class ui::common::tab::tab_btn_abstract_of<tab_btn_fields>;

// Types are not checked for duplicates: if two tabs share one, get_tab finds the one added first.
void ui::common::tab::add_tab(tab_list_abstract* in_bar, tab_btn_base* in_tab) {
    in_tab->set_owner(in_bar);
    in_bar->item_vec_.emplace_back(in_bar->add_child(in_tab));
}

tab_btn_base* ui::common::tab::get_tab(const tab_list_abstract* in_bar, int in_type) {
    for (tab_btn_base* const tab : in_bar->item_vec_) {
        if (tab->type() == in_type) return tab;
    }
    return nullptr;
}

// Unlike get_tab, this walks the bar's children, so it needs no access to item_vec_ and has to
// skip children that are not tabs.
tab_btn_base* find_tab(const tab_list_abstract* in_bar, int in_type) {
    if (!in_bar) return nullptr;
    for (const auto& child : in_bar->children()) {
        auto* const tab = dynamic_cast<tab_btn_base*>(child.get());
        if (tab && tab->type() == in_type) return tab;
    }
    return nullptr;
}

bool tab_list_abstract::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    // A null tab, as get_tab gives for an unknown type, leaves the current selection untouched.
    if (!in_tab) return false;
    // Releasing first makes reselecting work: the same tab is enabled, then disabled again, and
    // ends up selected. In the other order it would end up released.
    unselect();
    in_tab->select();
    select_item_ = in_tab;
    // Sent last, so a listener that asks select_type() already gets the new tab. Going from tab 0
    // to tab 2, it hears 2 and reads 2.
    if (in_need_dispatch) dispatch_event(tab_enum::EVENT_SELECT, in_tab->type());
    return true;
}

void tab_list_abstract::on_dispose() {
    for (tab_btn_base* const tab : item_vec_) ui_util::clear_sprite(tab);
    item_vec_.clear();
    // The pointer does not keep its tab alive, so it must not outlast the list cleared above.
    select_item_ = nullptr;
    sprite::on_dispose();
}

// Sends no event, so listeners are not told when a bar is left without a selection.
bool tab_list_abstract::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

tab_list_abstract* kit::add_tabs(engine::container* in_parent, const engine::rect& in_box,
                                 const std::vector<std::string>& in_labels, engine::callback<int> in_on_select,
                                 const std::vector<int>& in_types, tab_colors in_colors) {
    tab_list_abstract* const bar =
        in_parent->add_child(engine::make<kit_tab_list>(in_box, in_labels, in_types, in_colors).get());
    bar->set_position(in_box.x, in_box.y);
    // Nothing is selected yet, so the listener also hears the caller's first reset. An expired
    // callback adds no listener.
    if (!in_on_select.expired()) bar->add_event_listener(tab_enum::EVENT_SELECT, std::move(in_on_select));
    return bar;
}

} // namespace packbound
