#pragma once

#include "engine/runtime/event.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class tcp_socket;
}

namespace packbound::logic::network {

/// A received packet: its name, then its arguments. Its type is its name.
struct PacketHandlerEvent {
    std::vector<std::string> chunks_;

    std::string type() const { return chunks_.empty() ? std::string() : chunks_.front(); }
    std::string toString() const;
};

/// The same with the moment of receipt, in milliseconds since 1970; sent in debug builds only.
struct DebugPacketHandlerEvent {
    static constexpr const char* DEBUG_PACKET = "DEBUG_PACKET";

    std::vector<std::string> chunks_;
    double time_ = 0;

    std::string type() const { return DEBUG_PACKET; }
    std::string toString() const;
};

/// Cuts the bytes of a socket into packets and hands each to those who listen for its name.
class PacketHandler : public engine::event_dispatcher {
public:
    static constexpr engine::event<const DebugPacketHandlerEvent&> DEBUG_PACKET{DebugPacketHandlerEvent::DEBUG_PACKET};

    void add_packet_listener(const std::string& in_name, engine::callback<const PacketHandlerEvent&> in_listener);
    /// Dispatches every complete packet. False at one whose size or chunks make no sense: the stream is then lost.
    bool Handle(engine::tcp_socket& in_socket);
    void dispatchArtificialPacket(const std::vector<std::string>& in_chunks);

private:
    /// The size of a head whose body has not all arrived yet; 0 when no head waits.
    std::size_t size_ = 0;
    /// A dispatcher for each name, since names come from outside and must not be taken for other events.
    std::map<std::string, engine::ref<engine::event_dispatcher>> listeners_by_name_;
};

} // namespace packbound::logic::network
