#pragma once

namespace packbound {

/// The tab and sub-tab on which the album opens; -1 reads as 0.
struct album_arg {
    int tab = 0;
    int sub_tab = 0;
};

} // namespace packbound
