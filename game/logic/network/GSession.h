#pragma once

#include "engine/runtime/singleton.h"
#include "engine/runtime/tcp_socket.h"
#include "game/logic/network/PacketHandler.h"

namespace packbound::logic::network {

class Packet;

/// A TCP socket that greets its server and sends packets.
class Socket : public engine::tcp_socket {
public:
    /// Does nothing while not connected.
    void send(const Packet& in_packet);

protected:
    void init() override;
};

/// A session of packets over TCP. The game's own requests all go through `http_connect`.
class GSession : public engine::object, public engine::singleton<GSession> {
public:
    /// Called with the socket's notice: its kind, or the text of its error.
    using notice_handler = engine::callback<const std::string&>;

    void initialize() {}
    /// Connects through a fresh socket.
    void connect(const std::string& in_host = {}, unsigned in_port = 0);
    void close() {
        socket_->close();
        isConnected = false;
    }
    void sendPacket(const Packet& in_packet);

    void addPacketHandler(const std::string& in_packet_name, engine::callback<const PacketHandlerEvent&> in_handler);
    void addDebugPacketHandler(engine::callback<const DebugPacketHandlerEvent&> in_handler);
    void dispatchArtificialPacket(const std::vector<std::string>& in_chunks) {
        packet_handler_->dispatchArtificialPacket(in_chunks);
    }

    // Each replaces the earlier one of its kind.
    void addConnectHandler(notice_handler in_handler) { funcConnectHandler = std::move(in_handler); }
    void addCloseHandler(notice_handler in_handler) { funcCloseHandler = std::move(in_handler); }
    void addIOErrorHandler(notice_handler in_handler) { funcIOErrorHandler = std::move(in_handler); }
    void addSecurityErrorHandler(notice_handler in_handler) { funcSecurityErrorHandler = std::move(in_handler); }

protected:
    void init() override;

private:
    // The socket's five notices.
    void on_socket_data();
    void on_connect();
    void on_close();
    void on_io_error(const std::string& in_notice);
    void on_security_error(const std::string& in_notice);

    engine::ref<Socket> socket_;

public:
    /// True between a connect notice and the next close or error notice.
    bool isConnected = false;

private:
    notice_handler funcConnectHandler;
    notice_handler funcCloseHandler;
    notice_handler funcIOErrorHandler;
    notice_handler funcSecurityErrorHandler;
    engine::ref<PacketHandler> packet_handler_;
};

} // namespace packbound::logic::network
