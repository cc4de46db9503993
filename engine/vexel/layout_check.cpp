#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/vexel/stage.h"
#include "engine/vexel/text_field.h"

namespace engine {
namespace {

// A line box is taller than its letters: this share of the size above and below holds only the leading.
constexpr double LEADING_SHARE = 0.15;
// Letters may reach this share of their size past their holder, as side bearings and outlines do.
constexpr double SLACK_SHARE = 0.05;
constexpr double MIN_SLACK_PIXELS = 1;
// A covering node hides a text when it lies over this share of its letters and is at least this opaque.
constexpr double COVERED_SHARE = 0.2;
constexpr double OPAQUE_ALPHA = 0.5;
// A picture over the whole screen at least this opaque puts what lies beneath out of play.
constexpr double DIMMER_ALPHA = 0.2;
// Far enough to take in whatever a screen places beyond its edges.
constexpr double OFF_SCREEN = 1e5;

double area(const rect& in_box) { return in_box.is_empty() ? 0 : in_box.width * in_box.height; }

std::string label(const node_description& in_description) {
    if (!in_description.text.empty()) return "\"" + in_description.text + "\"";
    return in_description.name.empty() ? std::string("a plain rectangle") : in_description.name;
}

} // namespace

struct stage::laid_node {
    display_object* node = nullptr;
    node_description description;
    // In stage units: its box, uncut, and the masks' cut above it.
    rect box;
    rect clip;
    double alpha = 1;
    // The nearest ancestor that holds a picture over the whole screen, such as a window's dimmer or touch catcher;
    // null for what stands on no window, as a bar over all screens does.
    const display_object* window = nullptr;
    // Where what it holds belongs, uncut, and whether it says so itself, as a frame does.
    rect room;
    bool framed = false;
    // For a text: the box of its letters, uncut, and their size in stage units.
    rect letters;
    double size = 0;
};

void stage::collect_laid(display_object* in_node, const matrix& in_map, rect in_clip, double in_alpha,
                         const display_object* in_window, std::vector<laid_node>& out_nodes) {
    if (!in_node->visible_ || in_node->alpha_ == 0 || in_node->is_fleeting()) return;
    const matrix map = in_map * in_node->transform();
    if (const auto& mask = in_node->mask()) in_clip = in_clip.clipped(map.apply(*mask));
    if (in_clip.is_empty()) return;
    const double alpha = in_alpha * in_node->alpha_;
    node_description description = in_node->describe();
    const bool is_picture = description.kind == node_kind::image;
    if (description.kind != node_kind::other) {
        laid_node laid{in_node, std::move(description), in_node->bounds_under(map), in_clip, alpha, in_window};
        const std::optional<rect> room = in_node->room();
        laid.room = room ? map.apply(*room) : laid.box;
        laid.framed = room.has_value();
        if (const auto* text = dynamic_cast<const text_field*>(in_node);
            text && laid.description.kind == node_kind::text) {
            const double size = text->fitted_size();
            rect letters = text->text_bounds();
            letters.y += LEADING_SHARE * size;
            letters.height -= 2 * LEADING_SHARE * size;
            laid.letters = map.apply(letters);
            laid.size = size * std::hypot(map.c, map.d);
        }
        out_nodes.push_back(std::move(laid));
    }
    // The pieces of a picture, such as a stretched frame's, are the picture.
    if (is_picture) return;
    if (const container* branch = in_node->as_container()) {
        const rect screen{0, 0, size_.x, size_.y};
        for (const auto& child : branch->children()) {
            // Touch catchers are drawn at no opacity, or nearly none.
            if (child->visible_ && !child->as_container() && child->describe().kind == node_kind::image) {
                const rect box = child->bounds_under(map * child->transform());
                if (box.x <= 1 && box.y <= 1 && box.right() >= screen.width - 1 && box.bottom() >= screen.height - 1) {
                    in_window = in_node;
                    break;
                }
            }
        }
        for (const auto& child : branch->children())
            collect_laid(child.get(), map, in_clip, alpha, in_window, out_nodes);
    }
}

std::vector<std::string> stage::layout_faults() {
    std::vector<laid_node> nodes;
    const rect screen{0, 0, size_.x, size_.y};
    // Only masks cut: a text that reaches past the screen's edge is what the check looks for.
    collect_laid(this, {}, screen.grown(OFF_SCREEN), 1, nullptr, nodes);

    // What lies under a picture that fills the screen, such as a dimmer behind a window, is out of play.
    std::ptrdiff_t foreground = 0;
    for (std::ptrdiff_t at = 0; at < std::ssize(nodes); ++at) {
        const laid_node& node = nodes[at];
        const rect shown = node.box.clipped(node.clip);
        if (node.description.kind == node_kind::image && node.alpha >= DIMMER_ALPHA &&
            shown.width >= screen.width - 1 && shown.height >= screen.height - 1)
            foreground = at;
    }

    std::vector<std::string> faults;
    std::unordered_set<const display_object*> ancestors;
    for (std::ptrdiff_t at = 0; at < std::ssize(nodes); ++at) {
        const laid_node& text = nodes[at];
        if (text.description.kind != node_kind::text) continue;
        const rect letters = text.letters.clipped(text.clip);
        if (letters.clipped(screen).is_empty()) continue;

        // Its holder is the button it stands in, or the last picture beneath its middle that hangs from one of its
        // ancestors and is a frame or takes in its whole box: a card's ground, a cell's frame, a pill, a panel. A coin
        // under a number holds nothing, nor do pictures inside other widgets. Without one, the screen holds it.
        ancestors.clear();
        for (const display_object* up = text.node->parent(); up; up = up->parent()) ancestors.insert(up);
        const laid_node* holder = nullptr;
        for (std::ptrdiff_t below = at - 1; below >= 0 && !holder; --below) {
            const laid_node& under = nodes[below];
            const bool is_button = under.description.kind == node_kind::button && ancestors.contains(under.node);
            const bool is_ground = under.description.kind == node_kind::image &&
                                   ancestors.contains(under.node->parent()) && under.box.contains(text.box.center()) &&
                                   (under.framed || under.box.grown(1).clipped(text.box) == text.box);
            if (is_button || is_ground) holder = &under;
        }
        const rect room = (holder ? holder->room : screen).grown(std::max(MIN_SLACK_PIXELS, SLACK_SHARE * text.size));
        if (letters.x < room.x || letters.y < room.y || letters.right() > room.right() ||
            letters.bottom() > room.bottom()) {
            faults.push_back("text runs past " + (holder ? label(holder->description) : std::string("the screen")) +
                             ": " + text.description.text);
        }

        if (at < foreground) continue;
        for (std::ptrdiff_t above = at + 1; above < std::ssize(nodes); ++above) {
            const laid_node& over = nodes[above];
            const node_kind kind = over.description.kind;
            if (kind != node_kind::image && kind != node_kind::text) continue;
            const rect cover = (kind == node_kind::text ? over.letters : over.box).clipped(over.clip);
            // A badge at a corner leaves a text legible; one over its middle does not.
            const bool covers =
                cover.contains(letters.center()) && area(cover.clipped(letters)) >= COVERED_SHARE * area(letters);
            // What a dimming picture lies over is out of play, whatever stands above it.
            if (over.node->is_dimming()) {
                if (covers) break;
                continue;
            }
            if (over.alpha < OPAQUE_ALPHA || over.node->is_hollow()) continue;
            // A window opened over another covers it as it should; what stands on no window covers every one.
            if (over.window && over.window != text.window) continue;
            if (covers) {
                faults.push_back("text covered by " + label(over.description) + ": " + text.description.text);
                break;
            }
        }
    }
    return faults;
}

} // namespace engine
