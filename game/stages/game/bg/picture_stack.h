#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <string>
#include <vector>

namespace packbound::stages {

/// Where two large pictures meet they overlap by this much, so that no seam shows.
inline constexpr double SEAM_OVERLAP = 3;

/// A piece of scenery made of large pictures, which it loads one after another. One that is missing is left out.
class picture_stack : public engine::sprite {
public:
    /// Sent once all are in and placed; on a later turn when they were all in memory, unless the piece reports at once.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const { return is_loaded_; }

protected:
    /// Drops what it shows and loads these paths below "images/", first to last unless taken from the end. A JPEG is
    /// drawn opaque.
    void load(std::vector<std::string> in_paths);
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
    const std::vector<engine::ref<engine::image>>& pictures() const { return img_vec_; }
    /// Stops hearing the loader, frees its pictures and then forgets the paths still to come.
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

    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
    bool is_loaded_ = false;
    bool is_in_load_ = false;
};

} // namespace packbound::stages
