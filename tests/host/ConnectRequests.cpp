// Test support for the host scenarios, no program of the game: sockets on 127.0.0.1 that keep
// asking the host at 127.0.0.1:PORT for a connection and never answer. Each of SOCKETS sockets
// sends a new ENet connection request every PERIOD_MS ms (a new request each time, not a resend of
// the last) and reads nothing, so none of its handshakes is ever done; it stops after SECONDS s.
// Once the first request of every socket has gone out it says "requests under way from N sockets".
//
//   connect_requests PORT SOCKETS PERIOD_MS SECONDS
#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The number, when the text is one within [low, high]; else -1.
long Bounded(const char* text, long low, long high) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high ? value : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long port = argc == 5 ? Bounded(argv[1], 1, 65535) : -1;
    const long sockets = argc == 5 ? Bounded(argv[2], 1, 64) : -1;
    const long periodMs = argc == 5 ? Bounded(argv[3], 10, 60000) : -1;
    const long seconds = argc == 5 ? Bounded(argv[4], 1, 900) : -1;
    if (port < 0 || sockets < 0 || periodMs < 0 || seconds < 0) {
        std::fprintf(stderr, "usage: connect_requests PORT SOCKETS(1-64) PERIOD_MS(10-60000) SECONDS(1-900)\n");
        return 2;
    }
    if (enet_initialize() != 0) {
        std::fprintf(stderr, "connect_requests: ENet did not start\n");
        return 1;
    }
    ENetAddress host;
    enet_address_set_host(&host, "127.0.0.1");  // this machine only
    host.port = static_cast<enet_uint16>(port);
    // One ENet peer for every request a socket sends in its time: requests are never reused.
    const std::size_t requests = static_cast<std::size_t>(seconds * 1000 / periodMs + 1);
    std::vector<ENetHost*> from;
    for (long i = 0; i < sockets; ++i) {
        ENetHost* one = enet_host_create(nullptr, requests, 2, 0, 0);
        if (!one) {
            std::fprintf(stderr, "connect_requests: no socket\n");
            return 1;
        }
        from.push_back(one);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    auto next = start;
    for (std::size_t round = 0; round < requests && std::chrono::steady_clock::now() < end; ++round) {
        for (ENetHost* one : from) {
            // Sent at once by the flush, which reads nothing and resends nothing.
            if (enet_host_connect(one, &host, 2, 0)) enet_host_flush(one);
        }
        if (round == 0) {
            std::printf("requests under way from %ld sockets\n", sockets);
            std::fflush(stdout);
        }
        next += std::chrono::milliseconds(periodMs);
        std::this_thread::sleep_until(std::min(next, end));
    }
    // Gone without a word: the host learns nothing from this side.
    for (ENetHost* one : from) enet_host_destroy(one);
    enet_deinitialize();
    return 0;
}
