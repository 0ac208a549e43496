// A lossy link for the network scenarios: a UDP relay on 127.0.0.1 between joiners and their host,
// which loses, delays, duplicates and holds back datagrams as a link over the internet does.
//
//   LossyRelay HOST_PORT SEED SECONDS [LOSS_PERCENT JITTER_MS DUPLICATE_PERCENT HELD_PERCENT]
//
// It listens on 127.0.0.1 on a port the system picks and prints "relaying on 127.0.0.1:PORT" once
// it does; the joiners join that address. Each address that sends to it gets a socket of its own
// towards the host, so the host sees one peer for each joiner. Each way of each joiner draws the
// fate of its datagrams from a generator of its own, seeded from SEED and the joiner's arrival:
// the same datagrams of a flow meet the same fate, whatever the others do. A datagram is lost
// (5 % by default), or delayed by up to the jitter (80 ms), duplicated (1 %: the copy delayed
// on its own) or held back (1 %: 200 to 600 ms more, so that later ones overtake it). The relay
// ends by itself after SECONDS. A closed port of the host reaches no joiner through it: the
// relay's own sockets hear of it, as a router's would not forward it either.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Bounds of what the relay holds: a run of a scenario stays far within them.
constexpr std::size_t MAX_FLOWS = 64;
constexpr std::size_t MAX_PENDING = 100000;
constexpr int HELD_MIN_MS = 200;
constexpr int HELD_MAX_MS = 600;

struct eLink {
    double loss = 0.05;
    int jitterMs = 80;
    double duplicate = 0.01;
    double held = 0.01;
};

struct eFlow {
    sockaddr_in joiner{};
    int toHost = -1;  // connected to the host
    std::mt19937_64 up;
    std::mt19937_64 down;
};

struct ePending {
    Clock::time_point due;
    uint64_t order = 0;
    int socket = -1;
    sockaddr_in to{};
    bool connected = false;  // the socket is connected: send, not sendto
    std::string bytes;
    bool operator>(const ePending& other) const { return due != other.due ? due > other.due : order > other.order; }
};

bool ReadNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

bool SameAddress(const sockaddr_in& a, const sockaddr_in& b) { return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port; }

class eRelay {
public:
    eRelay(const eLink& link, uint64_t seed) : m_link(link), m_seed(seed) {}

    bool Open(uint16_t hostPort) {
        m_host.sin_family = AF_INET;
        m_host.sin_port = htons(hostPort);
        m_host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listen = socket(AF_INET, SOCK_DGRAM, 0);
        if (m_listen < 0) return false;
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) return false;
        socklen_t size = sizeof any;
        if (getsockname(m_listen, reinterpret_cast<sockaddr*>(&any), &size) != 0) return false;
        std::printf("relaying on 127.0.0.1:%u\n", ntohs(any.sin_port));
        std::fflush(stdout);
        return true;
    }

    void Run(Clock::time_point end) {
        std::vector<pollfd> polled;
        for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
            SendDue(now);
            Clock::time_point wake = end;
            if (!m_pending.empty() && m_pending.top().due < wake) wake = m_pending.top().due;
            const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count();
            polled.assign(1, pollfd{m_listen, POLLIN, 0});
            for (const eFlow& flow : m_flows) polled.push_back(pollfd{flow.toHost, POLLIN, 0});
            if (poll(polled.data(), polled.size(), static_cast<int>(std::max<int64_t>(waitMs, 0))) <= 0) continue;
            if (polled[0].revents & POLLIN) FromJoiners();
            for (std::size_t i = 1; i < polled.size(); ++i)
                if (polled[i].revents & (POLLIN | POLLERR)) FromHost(m_flows[i - 1]);
        }
    }

private:
    void FromJoiners() {
        char data[65536];
        for (;;) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t got = recvfrom(m_listen, data, sizeof data, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &size);
            if (got < 0) return;
            eFlow* flow = FlowOf(from);
            if (!flow) continue;
            Pass(flow->up, flow->toHost, nullptr, std::string(data, static_cast<std::size_t>(got)));
        }
    }

    void FromHost(eFlow& flow) {
        char data[65536];
        for (;;) {
            const ssize_t got = recv(flow.toHost, data, sizeof data, MSG_DONTWAIT);
            // The host's port refused a datagram (it is not there yet, or gone): nothing to pass on.
            if (got < 0 && errno == ECONNREFUSED) continue;
            if (got < 0) return;
            Pass(flow.down, m_listen, &flow.joiner, std::string(data, static_cast<std::size_t>(got)));
        }
    }

    eFlow* FlowOf(const sockaddr_in& joiner) {
        for (eFlow& flow : m_flows)
            if (SameAddress(flow.joiner, joiner)) return &flow;
        if (m_flows.size() >= MAX_FLOWS) return nullptr;
        const int toHost = socket(AF_INET, SOCK_DGRAM, 0);
        if (toHost < 0) return nullptr;
        if (connect(toHost, reinterpret_cast<const sockaddr*>(&m_host), sizeof m_host) != 0) {
            close(toHost);
            return nullptr;
        }
        eFlow flow;
        flow.joiner = joiner;
        flow.toHost = toHost;
        const uint64_t n = m_flows.size();
        flow.up.seed(m_seed * 1000003u + 2 * n);
        flow.down.seed(m_seed * 1000003u + 2 * n + 1);
        m_flows.push_back(flow);
        return &m_flows.back();
    }

    // The datagram's fate, drawn alike for every datagram (so one's fate never shifts another's).
    void Pass(std::mt19937_64& fate, int socket, const sockaddr_in* to, std::string bytes) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::uniform_int_distribution<int> jitter(0, std::max(m_link.jitterMs, 0));
        std::uniform_int_distribution<int> heldFor(HELD_MIN_MS, HELD_MAX_MS);
        const bool lost = chance(fate) < m_link.loss;
        const bool twice = chance(fate) < m_link.duplicate;
        const bool held = chance(fate) < m_link.held;
        const int delayMs = jitter(fate) + (held ? heldFor(fate) : 0);
        const int copyMs = jitter(fate);
        if (lost) return;
        const Clock::time_point now = Clock::now();
        Queue(now + std::chrono::milliseconds(delayMs), socket, to, bytes);
        if (twice) Queue(now + std::chrono::milliseconds(copyMs), socket, to, std::move(bytes));
    }

    void Queue(Clock::time_point due, int socket, const sockaddr_in* to, std::string bytes) {
        if (m_pending.size() >= MAX_PENDING) return;
        ePending pending;
        pending.due = due;
        pending.order = m_order++;
        pending.socket = socket;
        pending.connected = to == nullptr;
        if (to) pending.to = *to;
        pending.bytes = std::move(bytes);
        m_pending.push(std::move(pending));
    }

    void SendDue(Clock::time_point now) {
        while (!m_pending.empty() && m_pending.top().due <= now) {
            const ePending& next = m_pending.top();
            if (next.connected)
                send(next.socket, next.bytes.data(), next.bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            else
                sendto(next.socket, next.bytes.data(), next.bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&next.to), sizeof next.to);
            m_pending.pop();
        }
    }

    eLink m_link;
    uint64_t m_seed;
    sockaddr_in m_host{};
    int m_listen = -1;
    std::vector<eFlow> m_flows;
    std::priority_queue<ePending, std::vector<ePending>, std::greater<ePending>> m_pending;
    uint64_t m_order = 0;
};

}  // namespace

int main(int argc, char** argv) {
    long port = 0, seed = 0, seconds = 0;
    long values[4] = {5, 80, 1, 1};
    const bool read = (argc == 4 || argc == 8) && ReadNumber(argv[1], 1, 65535, port) && ReadNumber(argv[2], 0, 1L << 31, seed) &&
                      ReadNumber(argv[3], 1, 86400, seconds);
    bool link = true;
    if (argc == 8)
        for (int i = 0; i < 4; ++i) link = link && ReadNumber(argv[4 + i], 0, i == 1 ? 10000 : 100, values[i]);
    if (!read || !link) {
        std::fprintf(stderr, "usage: %s HOST_PORT SEED SECONDS [LOSS_PERCENT JITTER_MS DUPLICATE_PERCENT HELD_PERCENT]\n", argv[0]);
        return 2;
    }
    eLink lossy;
    lossy.loss = values[0] / 100.0;
    lossy.jitterMs = static_cast<int>(values[1]);
    lossy.duplicate = values[2] / 100.0;
    lossy.held = values[3] / 100.0;
    eRelay relay(lossy, static_cast<uint64_t>(seed));
    if (!relay.Open(static_cast<uint16_t>(port))) {
        std::perror("relay");
        return 1;
    }
    relay.Run(Clock::now() + std::chrono::seconds(seconds));
    return 0;
}
