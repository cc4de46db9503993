/*
 * Builds the shared skeleton object around a `rig`, at once or through the loop, and reports bytes
 * that `rig::read` refuses.
 */
#include "engine/kinemo/skeleton_data.h"

#include "engine/kinemo/rig.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"
#include "engine/runtime/timer.h"

namespace engine::kinemo {

skeleton_data* skeleton_data::parse(std::string in_name, std::string_view in_bytes) {
    auto contents = rig::read(in_bytes, in_name);
    if (!contents) {
        report_problem("corrupt skeleton: " + in_name);
        return nullptr;
    }
    return make<skeleton_data>(std::move(in_name), std::move(contents));
}

void skeleton_data::parse_async(std::string in_name, std::string_view in_bytes, callback<skeleton_data*> in_done) {
    // The bytes are copied because the caller's view may be gone by the time this runs. A callback
    // whose owner has died skips the parsing altogether.
    post({&loop::getInstance(), [name = std::move(in_name), bytes = std::string(in_bytes), in_done] {
              if (in_done) {
                  in_done(parse(name, bytes));
              }
          }});
}

skeleton_data::skeleton_data(std::string in_name, std::unique_ptr<rig> in_rig)
    : name_(std::move(in_name)), rig_(std::move(in_rig)) {}

// Defined here, where `rig` is a complete type, as `unique_ptr` needs that to delete it.
skeleton_data::~skeleton_data() = default;

bool skeleton_data::has_picture(std::string_view in_name) const { return rig_->find_picture(in_name); }

} // namespace engine::kinemo
