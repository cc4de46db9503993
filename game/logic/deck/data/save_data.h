/*
 * Declares two separate save objects, each a singleton with its own name, so that owned decks and
 * completed decks are stored apart. Neither holds deck state itself; both build their JSON from
 * the managers and hand it back to them.
 */
#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

namespace packbound::logic::deck::data {

/// The owned decks and their "new" marks.
class save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data> {
public:
    save_data() : save_data_abstract("deck_data") {}

    engine::json make_info_obj() override;
    bool set_info(const engine::json& in_info) override;
};

/// The completed decks.
class save_data_complete : public common_lib::save_data::save_data_abstract,
                           public engine::singleton<save_data_complete> {
public:
    save_data_complete() : save_data_abstract("deck_complete_data") {}

    engine::json make_info_obj() override;
    bool set_info(const engine::json& in_info) override;
};

} // namespace packbound::logic::deck::data
