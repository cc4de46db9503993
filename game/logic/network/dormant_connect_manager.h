#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace packbound::logic::network {

/// A server front for records that live only in the save objects and their cloud copy. The server keeps none of
/// them, so every call answers true and sends nothing; the rules call it where they would report to a server.
template <class Self> class dormant_connect_manager : public engine::singleton<Self> {
public:
    bool get_info() { return true; }
};

/// For records reported by their index alone: seen scenes, collected notes, finished tutorials.
template <class Self> class index_connect_manager : public dormant_connect_manager<Self> {
public:
    bool add(int /*in_index*/) { return true; }
};

/// For records reported whole when they join and by their index when they leave.
template <class Self, class Record> class record_connect_manager : public dormant_connect_manager<Self> {
public:
    bool add(const Record* /*in_record*/) { return true; }
    bool remove(int /*in_index*/) { return true; }
};

} // namespace packbound::logic::network
