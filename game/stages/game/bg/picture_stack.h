#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <string>
#include <vector>

namespace packbound::stages {

/// Where two large pictures meet they overlap by this much, so that no seam shows.
inline constexpr double SEAM_OVERLAP = 3;

/// What a piece of scenery holds while it loads, in the order in which each piece keeps it.
namespace picture_fields {

/// The pictures made so far and the paths still to come; whether all are in, and whether a load is running, so that
/// pictures already in memory report a turn later.
struct pictures_then_paths_loading {
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
    bool is_loaded_ = false;
    bool is_in_load_ = false;
};

/// The pictures made so far and the paths still to come, and whether a load is running, for a piece whose owner hears
/// of the end of its load rather than asks.
struct pictures_then_paths_in_load {
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
    bool is_in_load_ = false;
};

/// The pictures made so far, then the paths still to come.
struct pictures_then_paths {
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
};

/// The paths still to come, then the pictures made so far.
struct paths_then_pictures {
    std::vector<std::string> path_vec_;
    std::vector<engine::ref<engine::image>> img_vec_;
};

template <class Fields>
concept keeps_loaded = requires(Fields& in_fields) {
    in_fields.is_loaded_;
};
template <class Fields>
concept keeps_in_load = requires(Fields& in_fields) {
    in_fields.is_in_load_;
};
/// A piece whose disposal only lets go of the loader and its pictures says so with `KEEPS_PATHS_AT_DISPOSE`.
template <class Fields>
concept keeps_paths_at_dispose = requires {
    requires Fields::KEEPS_PATHS_AT_DISPOSE;
};

} // namespace picture_fields

/// A piece of scenery made of large pictures, which it loads one after another. One that is missing is left out.
template <class Fields = picture_fields::pictures_then_paths_loading>
class picture_stack_of : public engine::sprite, protected Fields {
public:
    /// Sent once all are in and placed; on a later turn when they were all in memory, unless the piece reports at once.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const requires picture_fields::keeps_loaded<Fields> { return this->is_loaded_; }

protected:
    /// Drops what it shows and loads these paths below "images/", first to last unless taken from the end. A JPEG is
    /// drawn opaque.
    void load(std::vector<std::string> in_paths);
    /// Loads the paths it holds, for a piece that loads once and has nothing to drop.
    void load_held_paths();
    /// Places the pictures, which come in the order in which their paths were taken.
    virtual void arrange(const std::vector<engine::image*>& in_pictures) = 0;
    /// Stacks pictures upward from a bottom edge.
    static void stack_upward(const std::vector<engine::image*>& in_pictures, double in_bottom);
    /// Tells that all are in; by default through EVENT_COMPLETE_LOAD.
    virtual void report_loaded() { dispatch_event(EVENT_COMPLETE_LOAD); }
    /// Whether the last picture's arrival reports in the same call rather than on the next turn.
    virtual bool reports_at_once() const { return false; }
    /// Whether a missing picture ends the loading there, with nothing placed and nothing reported.
    virtual bool stops_at_missing() const { return false; }
    /// Whether the paths are taken from the end of the list, the last one first, rather than from its front.
    virtual bool takes_paths_from_end() const { return false; }
    /// Whether the loader tells the piece of a picture it cannot read; a piece that is not told never completes.
    virtual bool hears_missing() const { return true; }
    /// What it shows, in the order in which they were taken.
    const std::vector<engine::ref<engine::image>>& pictures() const { return this->img_vec_; }
    /// Stops hearing the loader, frees its pictures and then forgets the paths still to come, unless its fields keep
    /// them.
    void on_dispose() override;
    /// What a piece holds beside its own pictures, let go once the loader no longer calls back and before them.
    virtual void free_extras() {}

private:
    void load_next();
    void on_picture(const std::string& in_url, engine::texture* in_texture);
    void complete();
    /// The path that comes next, and taking it off the paths still to come.
    const std::string& next_path() const;
    void drop_next_path();
};

/// Most scenery keeps its pictures first and knows whether they are in.
using picture_stack = picture_stack_of<>;

extern template class picture_stack_of<picture_fields::pictures_then_paths_loading>;
extern template class picture_stack_of<picture_fields::pictures_then_paths_in_load>;
extern template class picture_stack_of<picture_fields::pictures_then_paths>;
extern template class picture_stack_of<picture_fields::paths_then_pictures>;

} // namespace packbound::stages
