#pragma once

#include <string>

namespace packbound {

/// The particles that some languages put after a name; they go into the marker after the name's.
class util_lang {
public:
    util_lang() = delete;

    /// After a topic.
    static std::string str_name_sub_type1(int in_name_sub_type);
    /// After a unit that acts.
    static std::string str_name_sub_type2(int in_name_sub_type);
    /// After a thing that is acted on.
    static std::string str_name_sub_type3(int in_name_sub_type);
};

} // namespace packbound
