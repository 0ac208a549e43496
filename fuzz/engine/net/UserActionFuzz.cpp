// libFuzzer target: any bytes received from a peer as a user action are rebuilt by name from the
// user-action factory, read back and executed on every peer, or dropped with a report - never a
// crash, a hang or an exception out of the update. No game action is registered by the engine,
// so two stand-ins are: one of flat fields of every type on the wire, one that walks a block of
// named items (unknown items and nested blocks are passed over), as a route or a selection would.
// An action that was rebuilt is applied again from the fields it read: its written form must
// rebuild the same fields, else the writer and the reader disagree and the run stops.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/ConsoleOutput.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"

namespace {

struct eFields {
    string text;
    float amount = 0;
    unsigned long client = 0;
    int count = 0;
    bool flag = false;
    std::vector<std::pair<int, int>> points;

    bool operator==(const eFields& other) const {
        const auto same = [](float a, float b) {  // a NaN reads back as a NaN, its bits are not kept
            return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
        };
        return text == other.text && same(amount, other.amount) && client == other.client && count == other.count &&
               flag == other.flag && points == other.points;
    }
};

struct eExecuted {
    string action;
    eFields fields;
};

std::optional<eExecuted>& Executed() {  // what peer 0 executed
    static std::optional<eExecuted> executed;
    return executed;
}

class FuzzGrant : public Game::UserAction {
public:
    eFields f;
    void Load(xIo::xSdl::eReader& r) override { r >> f.text >> f.amount >> f.client >> f.count >> f.flag; }
    void Save(xIo::xSdl::eWriter& w) override { w << f.text << f.amount << f.client << f.count << f.flag; }
    void Execute() override {
        if (Game::Multiplayer::Loopback::CurrentPeer() == 0) Executed() = eExecuted{ClassName(), f};
    }
    string ClassName() const override { return "FuzzGrantUserAction"; }
};

class FuzzRoute : public Game::UserAction {
public:
    static constexpr std::size_t MAX_POINTS = 64;
    eFields f;
    void Load(xIo::xSdl::eReader& r) override {
        r >> f.text;
        if (r.EnterBlock() != "route") r.Fail("a route expected");
        r.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (!it.Named() || it.Token() != "point") return;
            if (f.points.size() >= MAX_POINTS) r.Fail("more than 64 points");
            std::pair<int, int> point;
            r >> point.first >> point.second;
            f.points.push_back(point);
        });
    }
    void Save(xIo::xSdl::eWriter& w) override {
        w << f.text;
        xIo::xSdl::eWriter::eBlock route(w, "route");
        for (const auto& [x, y] : f.points) w["point"] << x << y << xIo::xSdl::endl;
    }
    void Execute() override {
        if (Game::Multiplayer::Loopback::CurrentPeer() == 0) Executed() = eExecuted{ClassName(), f};
    }
    string ClassName() const override { return "FuzzRouteUserAction"; }
};

template <class T>
void ApplyAgain(const eFields& fields) {
    T action;
    action.f = fields;
    Game::ApplyUserAction(action);
}

void Setup() {
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);  // the reports of dropped actions
    Game::RegisterUserAction<FuzzGrant>("FuzzGrantUserAction");
    Game::RegisterUserAction<FuzzRoute>("FuzzRouteUserAction");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    namespace Loopback = Game::Multiplayer::Loopback;
    Loopback::Reset();
    Loopback::SetPeers(2);
    Executed().reset();
    Loopback::Receive(string(reinterpret_cast<const char*>(data), size));
    Game::Multiplayer::Update(16, 16);
    if (!Executed()) return 0;

    const eExecuted first = *Executed();
    Executed().reset();
    if (first.action == "FuzzRouteUserAction") ApplyAgain<FuzzRoute>(first.fields);
    else ApplyAgain<FuzzGrant>(first.fields);
    Game::Multiplayer::Update(16, 16);
    if (!Executed() || !(Executed()->fields == first.fields)) std::abort();  // written and read back differ
    return 0;
}
