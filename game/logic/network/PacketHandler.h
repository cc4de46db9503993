#pragma once

#include "engine/runtime/event.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class tcp_socket;
}

namespace packbound::logic::network {

/// A received packet: its name, then its arguments.
struct PacketHandlerEvent {
    std::vector<std::string> chunks;
};

/// The same with the moment of receipt, in milliseconds since 1970; sent in debug builds only.
struct DebugPacketHandlerEvent {
    std::vector<std::string> chunks;
    double time = 0;
};

/// Cuts the bytes of a socket into packets and hands each to those who listen for its name.
class PacketHandler : public engine::event_dispatcher {
public:
    static constexpr engine::event<const DebugPacketHandlerEvent&> DEBUG_PACKET{"DEBUG_PACKET"};
    static constexpr std::size_t MAX_PACKET_SIZE = 1 << 20;

    void add_packet_listener(const std::string& in_name, engine::callback<const PacketHandlerEvent&> in_listener);
    /// Dispatches every complete packet. False at one whose size or chunks make no sense: the stream is then lost.
    bool Handle(engine::tcp_socket& in_socket);
    void dispatchArtificialPacket(const std::vector<std::string>& in_chunks);

private:
    /// A dispatcher for each name, since names come from outside and must not be taken for other events.
    std::map<std::string, engine::ref<engine::event_dispatcher>> listeners_by_name_;
};

} // namespace packbound::logic::network
