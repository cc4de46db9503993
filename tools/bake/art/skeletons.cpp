#include "tools/bake/art/skeletons.h"

#include "tools/bake/art/composer.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/art/rig.h"

namespace bake {
namespace {

using members = std::vector<std::pair<std::string_view, std::string>>;

std::string json_object(const members& in_members) {
    std::string text;
    for (const auto& [key, value] : in_members) text += (text.empty() ? "{" : ",") + json_string(key) + ":" + value;
    return text + "}";
}

std::string json_flag(bool in_value) { return in_value ? "true" : "false"; }

std::string bones_json(const rig& in_rig) {
    words bones;
    for (const rig::bone& each : in_rig.bones) {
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

} // namespace

recipe prepare_skeleton(const library& in_library, const artwork& in_artwork) {
    const figure composed = compose(in_library, in_artwork);
    const rig skeleton(composed);
    const double density = in_artwork.pixels_per_unit;

    std::vector<cutout> frames;
    const auto add_frame = [&](const std::string& name, node drawing, const rig::bone& bone, const matrix& placement) {
        drawing.transform = matrix::move(bone.base.pivot * -1) * placement;
        frames.push_back(cutout::trimmed(name, std::move(drawing), density));
    };
    words slots;
    for (const rig::slot& each : skeleton.slots) {
        const bool empty = each.drawing.children.empty();
        slots.push_back(json_object(
            {{"bone", number_text(each.bone_index)}, {"frame", empty ? "-1" : std::to_string(frames.size())}}));
        if (!empty)
            add_frame("slot" + std::to_string(slots.size() - 1), each.drawing, skeleton.bones[each.bone_index], {});
    }
    for (const spare_part& part : composed.parts) {
        const int bone = skeleton.find_bone(part.bone);
        if (bone < 0) fail("the part '" + part.name + "' names the missing bone '" + part.bone + "'");
        add_frame("parts/" + part.name, part.drawing, skeleton.bones[bone], skeleton.bones[bone].placement);
    }

    members document{{"name", json_string(fs::path(in_artwork.name).stem().string())},
                     {"ppu", number_text(density)},
                     {"bones", bones_json(skeleton)},
                     {"slots", json_array(slots)},
                     {"animations", animations_json(skeleton)}};
    recipe result;
    result.inputs.add(json_object(document));
    for (const cutout& each : frames) each.add_to(result.inputs);
    result.make = [frames = std::move(frames), document, density]() mutable {
        const std::string page = pack_page(frames, density);
        document.emplace_back("frames", frames_json(frames));
        const std::string json = json_object(document);
        std::string file = "PBSK";
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(json.size() >> shift);
        return std::vector{file + json + page};
    };
    return result;
}

} // namespace bake
