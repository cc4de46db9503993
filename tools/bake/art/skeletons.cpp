/*
 * Turns a composed figure into the recipe of a skeleton file: a JSON description followed by a
 * packed page of images. The figure becomes a rig, whose slots, spare parts and skins are cut into
 * frames and referred to by index. What can be described without packing is written at once and
 * hashed along with the frames. Packing waits in the recipe's `make`, because only then do the
 * frames have their places on the page.
 */
#include "tools/bake/art/skeletons.h"

#include "tools/bake/art/composer.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/art/rig.h"

namespace bake {
namespace {

using members = std::vector<std::pair<std::string_view, std::string>>;

// Needs at least one member, since the opening brace is written together with the first.
std::string json_object(const members& in_members) {
    std::string text;
    for (const auto& [key, value] : in_members) text += (text.empty() ? "{" : ",") + json_string(key) + ":" + value;
    return text + "}";
}

std::string json_flag(bool in_value) { return in_value ? "true" : "false"; }

// The order of the array matters, as parents, slots and tracks name a bone by its index in it.
std::string bones_json(const rig& in_rig) {
    words bones;
    for (const rig::bone& each : in_rig.bones) {
        // Pivots in the rig share one origin, while the file stores each relative to its parent:
        // 15,50 under a parent at 10,20 becomes 5,30. A bone without a parent keeps its own.
        const point offset = each.base.pivot - (each.parent < 0 ? point{} : in_rig.bones[each.parent].base.pivot);
        bones.push_back(json_object({{"name", json_string(each.base.name)},
                                     {"parent", number_text(each.parent)},
                                     {"x", number_text(offset.x)},
                                     {"y", number_text(offset.y)},
                                     {"alpha", number_text(each.opacity)},
                                     {"visible", json_flag(!each.base.hidden)}}));
    }
    return json_array(bones);
}

std::string track_json(const rig& in_rig, const track& in_track, double in_seconds) {
    std::string keys;
    for (const point& key : in_track.keys) {
        // Key times are fractions of the animation: 0.5 in one of 1.2 seconds becomes 0.6.
        keys += (keys.empty() ? "[[" : ",[") + number_text(key.x * in_seconds) + "," + number_text(key.y) + "]";
    }
    return json_object({{"bone", number_text(in_rig.find_bone(in_track.bone))},
                        {"property", json_string(in_track.property)},
                        {"ease", json_string(in_track.ease)},
                        {"keys", keys + "]"}});
}

std::string animations_json(const rig& in_rig) {
    words animations;
    for (const animation& each : in_rig.animations) {
        words tracks;
        for (const track& moved : each.tracks) tracks.push_back(track_json(in_rig, moved, each.seconds));
        animations.push_back(json_object({{"name", json_string(each.name)},
                                          {"duration", number_text(each.seconds)},
                                          {"loop", json_flag(each.loop)},
                                          {"tracks", json_array(tracks)}}));
    }
    return json_array(animations);
}

// Call this after packing, which settles `x` and `y`.
std::string frames_json(const std::vector<cutout>& in_frames) {
    words frames;
    for (const cutout& each : in_frames) {
        frames.push_back(json_object({{"name", json_string(each.name)},
                                      {"x", number_text(each.x)},
                                      {"y", number_text(each.y)},
                                      {"width", number_text(each.width)},
                                      {"height", number_text(each.height)},
                                      {"left", number_text(each.area.left)},
                                      {"top", number_text(each.area.top)}}));
    }
    return json_array(frames);
}

/// Cuts a figure into the frames of its atlas, each placed relative to its bone.
class frame_cutter {
public:
    // Cuts the rig's own slots first, so their frames come before those of parts and skins. The
    // rig is kept by reference and must outlive the cutter.
    frame_cutter(const rig& in_rig, double in_density) : rig_(in_rig), density_(in_density) {
        for (const rig::slot& each : rig_.slots) slots.push_back(json_object(cut_slot(each.bone_index, each.drawing)));
    }

    void add_part(const spare_part& in_part) {
        const int bone = bone_named(in_part.bone);
        // A part is brought into the figure by the placement of its bone; slots go without this
        // step.
        cut("parts/" + in_part.name, in_part.drawing, bone, rig_.bones[bone].placement);
    }

    void add_skin(const spare_part& in_skin) {
        // An empty frame stands for the skin itself, and its index ties the slots below to that
        // skin.
        const std::string skin_frame = cut("parts/" + in_skin.name, {}, bone_named(in_skin.bone), {});
        const rig redrawn(figure{in_skin.drawing});
        for (const rig::slot& each : redrawn.slots) {
            if (each.drawing.children.empty()) continue;
            // The skin has a rig of its own with other indices, so the bone is found again by name
            // in the main rig.
            members slot = cut_slot(bone_named(redrawn.bones[each.bone_index].base.name), each.drawing);
            slot.emplace_back("skin", skin_frame);
            skin_slots.push_back(json_object(slot));
        }
    }

    // A frame's position here is the index written to the file, so frames may only be appended.
    std::vector<cutout> frames;
    words slots;
    words skin_slots;

private:
    int bone_named(const std::string& in_name) const {
        const int bone = rig_.find_bone(in_name);
        if (bone < 0) fail("a part or skin needs the missing bone '" + in_name + "'");
        return bone;
    }

    /// Answers the new frame's index.
    std::string cut(const std::string& in_name, node in_drawing, int in_bone, const matrix& in_placement) {
        // Moves the bone's pivot to the origin, which makes the frame's area relative to the bone.
        // Any transform that the drawing had is replaced.
        in_drawing.transform = matrix::move(rig_.bones[in_bone].base.pivot * -1) * in_placement;
        frames.push_back(cutout::trimmed(in_name, std::move(in_drawing), density_));
        return std::to_string(frames.size() - 1);
    }

    // An empty slot keeps its entry, with frame -1, but takes up no image. With three frames cut
    // so far, the next slot is named `slot3` and gets index 3.
    members cut_slot(int in_bone, const node& in_drawing) {
        const std::string name = "slot" + std::to_string(frames.size());
        return {{"bone", number_text(in_bone)},
                {"frame", in_drawing.children.empty() ? "-1" : cut(name, in_drawing, in_bone, {})}};
    }

    const rig& rig_;
    double density_;
};

} // namespace

recipe prepare_skeleton(const library& in_library, const artwork& in_artwork) {
    const figure composed = compose(in_library, in_artwork);
    const rig skeleton(composed);
    const double density = in_artwork.pixels_per_unit;
    frame_cutter cutter(skeleton, density);
    for (const spare_part& part : composed.parts) cutter.add_part(part);
    for (const spare_part& skin : composed.skins) cutter.add_skin(skin);

    members document{{"name", json_string(fs::path(in_artwork.name).stem().string())},
                     {"ppu", number_text(density)},
                     {"bones", bones_json(skeleton)},
                     {"slots", json_array(cutter.slots)},
                     {"skin_slots", json_array(cutter.skin_slots)},
                     {"animations", animations_json(skeleton)}};
    recipe result;
    // The hash covers the description and each frame, so a change in either leads to a new bake.
    // Places on the page are left out, as they are not known yet.
    result.inputs.add(json_object(document));
    // Has to come before the frames are moved into the lambda below.
    for (const cutout& each : cutter.frames) each.add_to(result.inputs);
    // Holds its own frames and document, because it runs after this function has returned. Each
    // call appends to that document, so a recipe is made only once.
    result.make = [frames = std::move(cutter.frames), document, density]() mutable {
        const std::string page = pack_page(frames, density);
        document.emplace_back("frames", frames_json(frames));
        const std::string json = json_object(document);
        std::string file = "PBSK";
        // Writes the length of the JSON in four bytes, lowest first: 1000 becomes E8 03 00 00. The
        // page thus starts at byte 8 plus that length.
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(json.size() >> shift);
        return std::vector{file + json + page};
    };
    return result;
}

} // namespace bake
