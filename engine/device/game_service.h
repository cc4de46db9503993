#pragma once

#include "engine/device/extension_context.h"
#include "engine/runtime/json.h"

#include <optional>

namespace engine::device {

// Stands in for a phone's game service. It signs in one local player, and keeps that player's cloud files in the
// "cloud" folder of the data folder, with the best scores and the achievements beside them.
class game_service : public extension_context, public singleton<game_service> {
public:
    // The service has no pictures of its own: whoever listens shows the lists.
    static constexpr event<> SHOW_LEADERBOARDS{"show_leaderboards"};
    static constexpr event<> SHOW_ACHIEVEMENTS{"show_achievements"};

    native_value call(std::string_view in_name, const native_arguments& in_arguments) override;

    std::optional<double> best_score(const std::string& in_board);
    bool is_unlocked(const std::string& in_achievement);

    std::string player_id = "local-player";
    std::string player_name = "Player";

private:
    void save(const std::string& in_content, const std::string& in_file);
    void load(const std::string& in_file);
    void submit_score(const std::string& in_board, double in_score);
    json& records();
    void set_record(const std::string& in_key, json in_value);
    // A missing file reads as empty, an unreadable one as nothing.
    std::optional<std::string> read(const std::string& in_file);
    bool write(const std::string& in_file, const std::string& in_content);

    std::optional<json> records_;
    // Takes the folder's place when there is no data folder.
    std::map<std::string, std::string> files_in_memory_;
};

} // namespace engine::device
