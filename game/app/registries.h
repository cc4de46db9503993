#pragma once

// The one place that names every stage, popup, table reader and reset, so that the kernel need not.
namespace packbound::app {

void register_stages();
void register_tables();
void register_resets();
void register_hooks();

} // namespace packbound::app
