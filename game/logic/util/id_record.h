#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::util {

/// A saved set of small numbers that only grows: the scenes seen, the notes collected, the tutorials done.
class id_record {
public:
    virtual ~id_record() = default;

    /// False for a negative or recorded id. Saving also syncs.
    bool push_data(int in_id, bool in_need_save = true);
    virtual bool is_exist(int in_id) const { return contains(in_id); }
    void reset(bool in_need_save = true);
    /// Replaces the set. False for null, which leaves it as it was: a save object without records loses none.
    bool load(const engine::json& in_data);
    /// Null when the set is empty.
    engine::json save() const;
    const std::vector<int>& item_vec() const { return ids_; }

protected:
    virtual void save_record() = 0;

private:
    bool contains(int in_id) const;

    std::vector<int> ids_;
};

} // namespace packbound::logic::util
