#include "Game/Kingdoms/TreasureKeeper.h"

#include <cfloat>
#include <cmath>
#include <map>

#include "Game/EntityExtenders/DDAParams.h"
#include "engine/core/Debug.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/ToString.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* KIND_NAMES[TreasureKeeper::KIND_COUNT] = {"money", "wood"};

// Every registered keeper by id, once per peer (a peer is a process of its own). Keepers are not
// owned: each removes its own entry from the registry that holds it.
TreasureKeeper::eRegistry& Registry() {
    static xCore::ePeerLocal<TreasureKeeper::eRegistry> registry;
    return registry.Get();
}

// The one unlimited payer, its amounts as last left.
TreasureKeeper& UnlimitedKeeper() {
    static TreasureKeeper unlimited;
    return unlimited;
}

}  // namespace

TreasureKeeper::TreasureKeeper() {
    for (int kind = 0; kind < KIND_COUNT; ++kind) m_treasures[kind].kind = kind;
}

TreasureKeeper::TreasureKeeper(const TreasureKeeper& other) : Utility::ISDLSerialized(other) {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        m_treasures[kind] = other.m_treasures[kind];
        m_enabled[kind] = other.m_enabled[kind];
    }
}

TreasureKeeper& TreasureKeeper::operator=(const TreasureKeeper& other) {
    // The id stays: it names this keeper, not the values.
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        m_treasures[kind] = other.m_treasures[kind];
        m_enabled[kind] = other.m_enabled[kind];
    }
    return *this;
}

TreasureKeeper::~TreasureKeeper() {
    // After the registry was emptied another keeper may hold this keeper's old id: only the keeper
    // an entry names removes it.
    if (RegisteredId() != NO_ID) m_registry->erase(m_id);
}

// --- kinds ------------------------------------------------------------------------------------------

const char* TreasureKeeper::KindName(int kind) { return IsKind(kind) ? KIND_NAMES[kind] : ""; }

int TreasureKeeper::KindByName(std::string_view name) {
    static const std::map<std::string, int, std::less<>> kinds = [] {
        std::map<std::string, int, std::less<>> table;
        for (int kind = 0; kind < KIND_COUNT; ++kind) table.emplace(KIND_NAMES[kind], kind);
        return table;
    }();
    const auto found = kinds.find(name);
    return found == kinds.end() ? NO_KIND : found->second;
}

// --- amounts ------------------------------------------------------------------------------------------

void TreasureKeeper::SetEnabled(int kind, bool enabled) {
    if (IsKind(kind)) m_enabled[kind] = enabled;
}

void TreasureKeeper::CheckAmount(int kind, float amount) {
    if (!IsKind(kind)) throw std::out_of_range("TreasureKeeper: no treasure kind " + std::to_string(kind));
    // NaN fails the comparison too.
    if (!(amount >= 0.0f)) throw ENegativeValue();
    if (std::isinf(amount)) throw ENotFiniteValue();
}

void TreasureKeeper::SetAmount(int kind, float amount) {
    CheckAmount(kind, amount);
    m_treasures[kind].amount = amount;
}

void TreasureKeeper::Set(int kind, float amount) { SetAmount(kind, amount); }

namespace {

// A result of two finite operands that overflowed stays at the largest float of its sign; an
// operand that is no finite number keeps its result, which SetAmount then refuses.
float WithinRange(float result, float a, float b) {
    return std::isinf(result) && std::isfinite(a) && std::isfinite(b) ? std::copysign(FLT_MAX, result) : result;
}

}  // namespace

float TreasureKeeper::Sum(float amount, float change) { return WithinRange(amount + change, amount, change); }

void TreasureKeeper::Add(int kind, float change) { SetAmount(kind, Sum(Get(kind), change)); }

// --- paying -------------------------------------------------------------------------------------------

bool TreasureKeeper::CanPay(const TreasureKeeper& cost) const {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const float price = cost.m_treasures[kind].amount;
        if (!cost.m_enabled[kind] || !(price > 0.0f)) continue;
        if (!m_enabled[kind] || m_treasures[kind].amount < price) return false;
    }
    return true;
}

bool TreasureKeeper::Pay(const TreasureKeeper& cost, TreasureKeeper* receiver, bool throwWhenShort) {
    if (!CanPay(cost)) {
        if (throwWhenShort) throw ENotEnoughTreasures();
        return false;
    }
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (!cost.m_enabled[kind]) continue;
        const float price = cost.m_treasures[kind].amount;
        Add(kind, -price);
        if (receiver) receiver->Add(kind, price);
    }
    return true;
}

TreasureKeeper& TreasureKeeper::operator-=(const TreasureKeeper& cost) {
    Pay(cost, nullptr, true);
    return *this;
}

TreasureKeeper& TreasureKeeper::operator+=(const TreasureKeeper& other) {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (m_enabled[kind] && other.m_enabled[kind]) Add(kind, other.m_treasures[kind].amount);
    }
    return *this;
}

TreasureKeeper& TreasureKeeper::operator*=(float factor) {
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        Set(kind, WithinRange(m_treasures[kind].amount * factor, m_treasures[kind].amount, factor));
    return *this;
}

TreasureKeeper TreasureKeeper::operator+(const TreasureKeeper& other) const {
    TreasureKeeper sum(*this);
    sum += other;
    return sum;
}

TreasureKeeper TreasureKeeper::operator-(const TreasureKeeper& cost) const {
    TreasureKeeper rest(*this);
    rest -= cost;
    return rest;
}

TreasureKeeper TreasureKeeper::Scaled(float factor) const {
    TreasureKeeper scaled(*this);
    scaled *= factor;
    return scaled;
}

TreasureKeeper TreasureKeeper::RoundedTo(float step) const {
    TreasureKeeper rounded(*this);
    const float reciprocal = 1.0f / step;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const float steps = m_treasures[kind].amount * reciprocal;
        const float whole = steps > 0.0f ? std::trunc(steps + 0.5f) : std::trunc(steps - 0.5f);
        rounded.SetAmount(kind, step * whole);
    }
    return rounded;
}

TreasureKeeper TreasureKeeper::FromGold(float amount) {
    TreasureKeeper gold(Zero());
    gold.SetAmount(MONEY, amount);
    return gold;
}

void TreasureKeeper::TakeFrom(TreasureKeeper& source, int kind, float amount) {
    if (kind == NO_KIND) {
        for (int each = 0; each < KIND_COUNT; ++each) {
            if (m_enabled[each]) TakeFrom(source, each, -1.0f);
        }
        return;
    }
    if (!source.IsEnabled(kind)) return;
    const float held = source.Get(kind);
    const float moved = amount < 0.0f ? held : (amount < held ? amount : held);
    Add(kind, moved);
    source.Add(kind, -moved);
}

// --- the registry -----------------------------------------------------------------------------------

uint32_t TreasureKeeper::RegisteredId() const {
    if (m_id == NO_ID || !m_registry) return NO_ID;
    const auto found = m_registry->find(m_id);
    return found != m_registry->end() && found->second == this ? m_id : NO_ID;
}

uint32_t TreasureKeeper::GetId() {
    // The unlimited payer pays for what is free, and nobody pays it back. It lives as long as the
    // process, not the game: an id it took would outlast the game's own keepers and no save would
    // hold it, so a loaded game would give that id, and every later one, to other keepers.
    if (this == &UnlimitedKeeper()) return NO_ID;
    const uint32_t id = RegisteredId();
    return id != NO_ID ? id : RegisterId(NO_ID, this);
}

uint32_t TreasureKeeper::RegisterId(uint32_t wanted, TreasureKeeper* keeper) {
    auto& registry = Registry();
    uint32_t id = wanted;
    if (id == NO_ID || registry.count(id) != 0) {
        id = registry.empty() ? 1 : registry.rbegin()->first + 1;
        // Past the last id (a loaded one can be that large): the lowest free one.
        if (id == NO_ID) {
            id = 1;
            while (registry.count(id) != 0) ++id;
        }
    }
    if (keeper) {
        if (keeper->RegisteredId() != NO_ID) keeper->m_registry->erase(keeper->m_id);
        keeper->m_id = id;
        keeper->m_registry = &registry;
    }
    registry[id] = keeper;
    return id;
}

TreasureKeeper* TreasureKeeper::FindById(uint32_t id) {
    const auto found = Registry().find(id);
    return found == Registry().end() ? nullptr : found->second;
}

bool TreasureKeeper::IsRegisteredId(uint32_t id) { return id != NO_ID && Registry().count(id) != 0; }

bool TreasureKeeper::IsIdFree(uint32_t id) { return Registry().count(id) == 0; }

void TreasureKeeper::UnregisterId(uint32_t id) { Registry().erase(id); }

void TreasureKeeper::ClearRegistry() { Registry().clear(); }

void TreasureKeeper::TakeLoadedId(xIo::xSdl::eReader& reader, uint32_t id, const std::string& block) {
    if (id == NO_ID || RegisteredId() == id) return;
    // Saved orders find their payer by this id: with two holders a refund could reach the wrong
    // keeper, so the save is refused rather than guessed at.
    if (!IsIdFree(id)) {
        const std::string where = block.empty() ? std::string() : "block \"" + block + "\": ";
        reader.Fail(where + format("treasure keeper id %1% is already held by another keeper", id).str());
    }
    RegisterId(id, this);
}

TreasureKeeper& TreasureKeeper::Unlimited() {
    TreasureKeeper& unlimited = UnlimitedKeeper();
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        unlimited.m_enabled[kind] = true;
        unlimited.m_treasures[kind].amount = FLT_MAX;
    }
    return unlimited;
}

TreasureKeeper& TreasureKeeper::Zero() {
    static TreasureKeeper zero;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        zero.m_enabled[kind] = true;
        zero.m_treasures[kind].amount = 0.0f;
    }
    return zero;
}

// --- saving -------------------------------------------------------------------------------------------

namespace {

// One loaded pair: a kind this system does not know is passed over in a definition, and refused
// in a saved game's form (`enable`: the game writes the kinds it knows alone); a negative amount is
// an error of the data. With `enable` the kind is enabled once its amount is taken.
void Apply(TreasureKeeper& keeper, xIo::xSdl::eReader& reader, const xIo::xSdl::eLexeme& at, const std::string& name, float amount,
           void (TreasureKeeper::*store)(int, float), bool enable = false) {
    const int kind = TreasureKeeper::KindByName(name);
    if (kind == TreasureKeeper::NO_KIND && enable) reader.FailAt(at, "the treasure kind \"" + name + "\", which the game does not know");
    if (kind == TreasureKeeper::NO_KIND) return;
    try {
        (keeper.*store)(kind, amount);
    } catch (const TreasureKeeper::ENegativeValue& error) {
        reader.Fail(std::string(error.what()) + ": " + name + " " + ToString(amount));
    }
    if (enable) keeper.SetEnabled(kind, true);
}

}  // namespace

void TreasureKeeper::LoadIdBlock(xIo::xSdl::eReader& reader, const std::string& block) {
    reader.EnterBlock();
    unsigned id = NO_ID;
    reader >> id;
    reader.endb();
    TakeLoadedId(reader, id, block);
}

void TreasureKeeper::Load(xIo::xSdl::eReader& reader) { LoadAmounts(reader, false); }

void TreasureKeeper::LoadSaved(xIo::xSdl::eReader& reader) { LoadAmounts(reader, true); }

void TreasureKeeper::LoadAmounts(xIo::xSdl::eReader& reader, bool enableNamed) {
    const std::string block = reader.Token();
    if (reader.Peek() == xIo::xSdl::LEX_OPEN) {
        // The older form: {values <count> {<name> <amount>}...} {id <id>}
        reader.EnterBlock();
        const int count = reader.GetInt();
        for (int i = 0; i < count; ++i) {
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            reader.begb();
            const std::string name = reader.GetString();
            const float amount = reader.GetFloat();
            reader.endb();
            Apply(*this, reader, at, name, amount, &TreasureKeeper::SetAmount, enableNamed);
        }
        reader.endb();
        if (reader.Peek() == xIo::xSdl::LEX_OPEN) LoadIdBlock(reader, block);
        return;
    }
    while (!reader.End()) {
        const xIo::xSdl::eLexeme at = reader.PeekLexeme();
        const std::string name = reader.GetString();
        if (name == "id") {
            unsigned id = NO_ID;
            reader >> id;
            TakeLoadedId(reader, id, block);
            continue;
        }
        Apply(*this, reader, at, name, reader.GetFloat(), &TreasureKeeper::SetAmount, enableNamed);
    }
}

void TreasureKeeper::Save(xIo::xSdl::eWriter& writer) const {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (m_enabled[kind]) writer << KindName(kind) << m_treasures[kind].amount << xIo::xSdl::endl;
    }
    const uint32_t id = RegisteredId();
    if (id != NO_ID) writer << "id" << static_cast<unsigned>(id) << xIo::xSdl::endl;
}

void TreasureKeeper::EditPage(std::string_view pageName, TreasureKeeper& keeper) {
    if (!xDda::SublevelBegin(pageName)) return;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        bool enabled = keeper.IsEnabled(kind);
        if (Utility::DDAParamBool(KindName(kind), &enabled)) Utility::DDAReadBool(&enabled);
        keeper.SetEnabled(kind, enabled);
        if (!keeper.IsEnabled(kind)) continue;
        float amount = keeper.Get(kind);
        if (Utility::DDAParamFloat(std::string("count ") + KindName(kind), &amount)) Utility::DDAReadFloat(&amount);
        try {
            keeper.Set(kind, amount);
        } catch (const ENegativeValue& error) {
            xDebug::Warning(0, "Kingdoms/TreasureKeeper", __LINE__, format("%1% %2%: %3%", pageName, KindName(kind), error.what()));
        }
    }
    xDda::SublevelEnd();
}

// --- Cost ---------------------------------------------------------------------------------------------

Cost::Cost() {
    SetEnabled(MONEY, true);
    SetEnabled(WOOD, true);
}

void Cost::Save(xIo::xSdl::eWriter& writer) const {
    for (int kind = 0; kind < KIND_COUNT; ++kind) writer << KindName(kind) << Get(kind) << xIo::xSdl::endl;
    const uint32_t id = RegisteredId();
    if (id != NO_ID) writer["id"] << static_cast<unsigned>(id) << xIo::xSdl::endl;
}

void Cost::Load(xIo::xSdl::eReader& reader) {
    const std::string block = reader.Token();
    while (!reader.End()) {
        if (reader.Peek() == xIo::xSdl::LEX_OPEN) {
            LoadIdBlock(reader, block);
            continue;
        }
        const xIo::xSdl::eLexeme at = reader.PeekLexeme();
        const std::string name = reader.GetString();
        Apply(*this, reader, at, name, reader.GetFloat(), &TreasureKeeper::Set);
    }
}

void Cost::EditCostPage(TreasureKeeper& keeper) { EditPage("Cost", keeper); }

}  // namespace Game
