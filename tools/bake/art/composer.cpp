/*
 * Runs the statements of one artwork and builds a figure from them: a tree of nodes, with spare
 * parts, skins and animations beside it. The interpreter hands statements to execute, which adds
 * to the animation being read, opens a new one, adds a part, or draws a node. For a node, the
 * placing words are taken off first, the content is built with parent_ set to the new node, and
 * then the transform is put together. Whatever changes parent_ or the shape context for a nested
 * body puts it back afterwards, so that siblings do not affect one another.
 */
#include "tools/bake/art/composer.h"

#include "tools/bake/art/rig.h"
#include "tools/bake/art/shapes.h"

#include <cmath>
#include <utility>

namespace bake {
namespace {

// The short names that tracks use. s drives two properties at once and so yields two tracks for
// each bone.
const std::map<std::string, words, std::less<>> TRACK_PROPERTIES{
    {"x", {"x"}},        {"y", {"y"}},        {"r", {"rotation"}},          {"o", {"alpha"}},
    {"sx", {"scale_x"}}, {"sy", {"scale_y"}}, {"s", {"scale_x", "scale_y"}}};

/// The words that any drawn statement may carry.
struct placing {
    point position;
    double rotation = 0;
    point scale{1, 1};
    double opacity = 1;
    bool mirrored = false;
    std::vector<assignment> swaps;
    std::string tint;
    // The box that the drawing is scaled into, before position moves it.
    std::optional<box> fit;
    // The name of an animation and, if given, the time in it.
    words pose;

    /// False when the word is not about placing.
    bool read(const std::string& in_word) {
        if (in_word == "m") return mirrored = true;
        // Several of these add up: '@1,2 @3,0' moves by 4,2.
        if (in_word.starts_with('@')) {
            const std::vector<double> xy = list(in_word.substr(1), 2, 2);
            position = position + point{xy[0], xy[1]};
            return true;
        }
        // Options are tried before swaps, so a word that reads as key=value is never taken for a
        // swap, even with a '>' in its value.
        if (const auto option = as_assignment(in_word)) return read(*option);
        const std::size_t arrow = in_word.find('>');
        if (arrow == std::string::npos || in_word.starts_with('"')) return false;
        // 'red>#00f' draws in #00f what asks for red.
        swaps.push_back({in_word.substr(0, arrow), in_word.substr(arrow + 1)});
        return true;
    }

    // Repeated r add up and repeated o and s multiply, while of fit, tint and pose the last one
    // wins. An unknown key returns false, which leaves the word to the statement itself.
    bool read(const assignment& in_option) {
        const auto& [key, value] = in_option;
        if (key == "r") {
            rotation += to_number(value);
        } else if (key == "o") {
            opacity *= to_number(value);
        } else if (key == "s") {
            // One number scales both ways, as front and back are then the same element.
            const std::vector<double> factors = list(value, 1, 2);
            scale = {scale.x * factors.front(), scale.y * factors.back()};
        } else if (key == "fit") {
            const std::vector<double> n = list(value, 4, 4);
            // Written as x, y, width and height but kept as corners: 10,20,30,40 becomes 10,20 to
            // 40,60.
            fit = box{n[0], n[1], n[0] + n[2], n[1] + n[3]};
        } else if (key == "tint") {
            tint = value;
        } else if (key == "pose") {
            pose = split(unquote(value), ',');
        } else {
            return false;
        }
        return true;
    }

    static std::vector<double> list(const std::string& in_text, std::size_t in_fewest, std::size_t in_most) {
        std::vector<double> values;
        for (const std::string& word : split(in_text, ',')) values.push_back(to_number(word));
        if (values.size() < in_fewest || values.size() > in_most)
            fail("'" + in_text + "' has the wrong count of numbers");
        return values;
    }
};

void fit_into(const box& in_box, node& out_node) {
    // Ink does not scale in step with the drawing, so a second round corrects the first.
    for (int round = 0; round < 2; ++round) {
        const box bounds = bounds_of(out_node);
        // Nothing visible has no size to scale by, so its transform stays as it is.
        if (bounds.empty()) return;
        // The smaller ratio keeps the proportions and lets both sides fit: a 10x10 drawing in a
        // 20x10 box gets factor 1, not 2.
        const double factor = std::min(in_box.width() / bounds.width(), in_box.height() / bounds.height());
        // Read from the right: the present transform, the centre to the origin, the scaling, then
        // the move to the centre of the box.
        out_node.transform = matrix::move(in_box.centre()) * matrix::scale(factor, factor) *
                             matrix::move(bounds.centre() * -1) * out_node.transform;
    }
}

// Samples the track anew at 21 even times, each reading the value in_lag earlier and wrapping
// round at 0. With a lag of .25 the key at 0 takes the value of .75, and so does the key at 1,
// which lets a loop close. The easing is already in the samples, so the result is linear; bone and
// property are filled in by add_tracks.
track delayed(const track& in_track, double in_lag) {
    constexpr int SAMPLES = 20;
    track result{"", "", "linear", {}};
    for (int i = 0; i <= SAMPLES; ++i) {
        const double time = static_cast<double>(i) / SAMPLES;
        result.keys.push_back({time, in_track.value_at(time - in_lag - std::floor(time - in_lag))});
    }
    return result;
}

/// Reads the values and easing of `BONES PROPERTY VALUES...`.
track read_keys(const words& in_parts) {
    track result;
    double lag = 0;
    std::vector<std::size_t> timed; // the keys whose time is known; the others are spread between them
    // The first two words, the bones and the property, belong to add_tracks.
    for (std::size_t i = 2; i < in_parts.size(); ++i) {
        const std::string& word = in_parts[i];
        if (word == "linear" || word == "in" || word == "out" || word == "step") {
            result.ease = word;
        } else if (word.starts_with("lag=")) {
            lag = to_number(word.substr(4));
        } else {
            const words key = split(word, ':');
            // A first key without a time counts as timed at 0, so timed is never empty once there
            // are keys.
            if (key.size() > 1 || result.keys.empty()) timed.push_back(result.keys.size());
            result.keys.push_back({key.size() > 1 ? to_number(key[0]) : 0, to_number(key.back())});
        }
    }
    if (result.keys.empty()) fail("a track needs values");
    // A last key without a time is set to 1, as the end for the spreading below. A lone key stays
    // at 0.
    if (timed.back() + 1 < result.keys.size()) {
        timed.push_back(result.keys.size() - 1);
        result.keys.back().x = 1;
    }
    // Fills the gaps evenly: '0 5 .5:10 0 0' gets the times 0, .25, .5, .75 and 1. Equal times are
    // let through; only a fall is refused.
    for (std::size_t i = 1; i < timed.size(); ++i) {
        const double from = result.keys[timed[i - 1]].x;
        const double step = (result.keys[timed[i]].x - from) / static_cast<double>(timed[i] - timed[i - 1]);
        if (step < 0) fail("the times of a track must rise");
        for (std::size_t k = timed[i - 1] + 1; k < timed[i]; ++k) result.keys[k].x = result.keys[k - 1].x + step;
    }
    return lag == 0 ? result : delayed(result, lag);
}

// Lives for one artwork. It keeps a pointer to the library's colours, so the library must outlive
// it.
class composer : public interpreter {
public:
    explicit composer(const library& in_library) : interpreter(in_library.drawings) {
        context_.colors = &in_library.colors;
    }

    figure result;

private:
    void execute(command& in_command) override {
        const words& parts = in_command.parts;
        // Inside an animation a line is either a track or a call, so a definition can hold tracks
        // to share. Other keywords have no meaning of their own here.
        if (animation_ != nullptr) {
            if (parts.size() > 2 && TRACK_PROPERTIES.contains(parts[1]))
                add_tracks(parts);
            else
                call(in_command);
        } else if (parts[0] == "anim") {
            add_animation(in_command);
        } else if (parts[0] == "part" || parts[0] == "skin") {
            add_part(in_command, parts[0] == "part" ? result.parts : result.skins);
        } else if (parts[0] == "layer" && parts.size() == 2) {
            // Sets the layer of the node around this line; add_node reads it once that node's body
            // has run.
            parent_->layer = to_number(parts[1]);
        } else {
            // Takes the placing words out of the command, so that the shape or the call sees only
            // its own.
            const placing place = take_placing(in_command.parts);
            add_node(in_command, place, false);
            // The body runs a second time for the mirror image, as its bones need names of their
            // own.
            if (place.mirrored) add_node(in_command, place, true);
        }
    }

    placing take_placing(words& out_parts) const {
        const std::string& keyword = out_parts[0];
        const bool is_call = keyword != "group" && keyword != "bone" && !is_shape_keyword(keyword);
        // A call may have parameters named like placing words; those then go to the definition,
        // not to the placing.
        const statement* definition = is_call ? &definition_of(keyword) : nullptr;
        placing place;
        const auto is_placing = [&](const std::string& word) {
            const std::size_t equals = word.find('=');
            const bool is_argument = definition != nullptr && equals != std::string::npos &&
                                     has_parameter(*definition, std::string_view(word).substr(0, equals));
            return !is_argument && place.read(word);
        };
        // The word after text is what gets written, so a text such as m must not be read as
        // placing.
        const int fixed = keyword == "text" && out_parts.size() > 1 ? 2 : 1;
        // The test also fills place as it goes. That works because remove_if asks it exactly once
        // for each word and it holds place by reference.
        out_parts.erase(std::remove_if(out_parts.begin() + fixed, out_parts.end(), is_placing), out_parts.end());
        return place;
    }

    void add_node(const command& in_command, const placing& in_place, bool in_is_mirror_image) {
        const std::optional<gradient> outer_tint = context_.tint;
        const bool outer_marking = context_.is_marking;
        if (!in_place.swaps.empty()) context_.swaps.push_back(in_place.swaps);
        // An outer tint wins over an inner one. The swaps are pushed first, so that the tint's own
        // colour goes through them too.
        if (!in_place.tint.empty() && !outer_tint)
            context_.tint = context_.colors->resolve(in_place.tint, context_.swaps);
        // Lets read_joint name the mirrored arm arm2; a mirror within a mirror gives arm22.
        if (in_is_mirror_image) bone_suffix_ += '2';

        node made = in_place.pose.empty() ? build(in_command) : build_posed(in_command, in_place.pose);

        // Swaps, tint and suffix hold for the content just built and must be gone before the next
        // sibling.
        if (in_is_mirror_image) bone_suffix_.pop_back();
        if (!in_place.swaps.empty()) context_.swaps.pop_back();
        context_.tint = outer_tint;
        context_.is_marking = outer_marking;

        // A shape turns and scales about the middle of its outline, a group, bone or call about
        // its own origin.
        const point centre = made.form ? bounds_of(made.form->outline).centre() : point{};
        const matrix turn = matrix::turn(in_place.rotation) * matrix::scale(in_place.scale.x, in_place.scale.y);
        made.transform = turn.about(centre);
        // Fits the drawing as already turned and scaled, and comes before the move, so position
        // shifts the fitted result.
        if (in_place.fit) fit_into(*in_place.fit, made);
        // Mirroring comes last and flips the position too: a drawing moved to 4 has its image at
        // -4, across the parent's axis.
        made.transform =
            matrix::scale(in_is_mirror_image ? -1 : 1, 1) * matrix::move(in_place.position) * made.transform;
        made.opacity = in_place.opacity;
        std::vector<node>& siblings = parent_->children;
        const auto is_below = [](double layer, const node& other) { return layer < other.layer; };
        // Keeps the children sorted by layer. upper_bound goes past equal layers, so those stay in
        // the order they were written.
        const auto place = std::upper_bound(siblings.begin(), siblings.end(), made.layer, is_below);
        siblings.insert(place, std::move(made));
    }

    // Points parent_ at the local node while the body runs, so nested add_node calls fill it, and
    // sets it back before the node is returned.
    node build(const command& in_command) {
        const words& parts = in_command.parts;
        node made;
        node* const outer = std::exchange(parent_, &made);
        if (is_shape_keyword(parts[0])) {
            made.form = read_shape(parts, context_);
            // Set after the shape itself is read, so only the drawings in its body count as marks
            // on it.
            context_.is_marking = true;
            run(in_command.source.body, in_command.variables);
        } else if (parts[0] == "group" || parts[0] == "bone") {
            if (parts[0] == "bone")
                made.bone = read_joint(parts);
            else if (parts.size() > 1)
                fail("a group has no use for '" + parts[1] + "'");
            run(in_command.source.body, in_command.variables);
        } else {
            // A called drawing starts afresh, even when the call stands in the body of a shape.
            context_.is_marking = false;
            call(in_command);
        }
        parent_ = outer;
        return made;
    }

    /// A posed figure is a plain drawing: its bones and animations stay its own.
    node build_posed(const command& in_command, const words& in_pose) {
        figure inner;
        // The anim lines of the posed figure write to result.animations. The swap lends them an
        // empty list; the second one moves what they wrote to inner and gives result its own back.
        std::swap(inner.animations, result.animations);
        // Without this a mirrored figure would name its bone arm2, and its own track for arm would
        // not find it.
        const std::string outer_suffix = std::exchange(bone_suffix_, "");
        inner.drawing = build(in_command);
        bone_suffix_ = outer_suffix;
        std::swap(inner.animations, result.animations);
        return rig(inner).pose(in_pose[0], in_pose.size() > 1 ? to_number(in_pose[1]) : 0);
    }

    // Takes a copy of the words, since hidden may stand anywhere and is removed before counting. A
    // bone without x and y has its pivot at the origin.
    joint read_joint(words in_parts) const {
        const bool hidden = std::erase(in_parts, "hidden") > 0;
        if (in_parts.size() != 2 && in_parts.size() != 4) fail("expected 'bone NAME [x y]'");
        const point pivot = in_parts.size() == 4 ? point{to_number(in_parts[2]), to_number(in_parts[3])} : point{};
        return {unquote(in_parts[1]) + bone_suffix_, pivot, hidden};
    }

    void add_part(const command& in_command, std::vector<spare_part>& out_parts) {
        if (in_command.parts.size() != 3) fail("expected a name and a bone");
        spare_part part{unquote(in_command.parts[1]), unquote(in_command.parts[2]), {}};
        // The body draws into the part instead of the figure's tree. The part is moved into the
        // list only after parent_ has let go of it.
        node* const outer = std::exchange(parent_, &part.drawing);
        run(in_command.source.body, in_command.variables);
        parent_ = outer;
        out_parts.push_back(std::move(part));
    }

    void add_animation(const command& in_command) {
        const words& parts = in_command.parts;
        const bool loop = parts.size() == 4 && parts[3] == "loop";
        if ((parts.size() != 3 && !loop) || to_number(parts[2]) <= 0) fail("expected 'anim NAME SECONDS [loop]'");
        std::vector<animation>& all = result.animations;
        const std::string name = unquote(parts[1]);
        // A repeated name changes the earlier animation: the length and loop are replaced but its
        // tracks stay, so a figure can alter a few tracks of an animation from a definition.
        const auto known =
            std::find_if(all.begin(), all.end(), [&](const animation& each) { return each.name == name; });
        // Points into the vector, which must not grow meanwhile. execute sees to that, as it does
        // not read anim while this is set.
        animation_ = known != all.end() ? &*known : &all.emplace_back();
        *animation_ = {name, to_number(parts[2]), loop, animation_->tracks};
        run(in_command.source.body, in_command.variables);
        animation_ = nullptr;
    }

    void add_tracks(const words& in_parts) {
        track keys = read_keys(in_parts);
        for (const std::string& bone : split(in_parts[0], ',')) {
            for (const std::string& property : TRACK_PROPERTIES.at(in_parts[1])) {
                // The later track for the same bone and property replaces the earlier one.
                std::erase_if(animation_->tracks,
                              [&](const track& t) { return t.bone == bone && t.property == property; });
                keys.bone = bone;
                keys.property = property;
                animation_->tracks.push_back(keys);
            }
        }
    }

    shape_context context_;
    // The node that new children go to; at the outermost level, the root of the result.
    node* parent_ = &result.drawing;
    // Null outside an anim body; execute chooses by it how to read a line.
    animation* animation_ = nullptr;
    std::string bone_suffix_;
};

} // namespace

figure compose(const library& in_library, const artwork& in_artwork) {
    composer running(in_library);
    running.run(in_artwork.source->body, in_artwork.variables);
    // A member is not moved on return by itself; without std::move the whole figure would be
    // copied.
    return std::move(running.result);
}

} // namespace bake
