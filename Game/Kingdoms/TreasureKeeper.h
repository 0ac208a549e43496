#pragma once
// A holder of treasure: the treasury of a kingdom, the cash of an entity, the purse of a unit, a
// price or a budget. It holds two kinds, money (0) and wood (1), each with an amount and an
// enabled flag that says whether the keeper deals in that kind at all. Paying is always keeper to
// keeper, and every change of an amount goes through Set and Add, which subclasses override to
// watch the changes (the kingdom announces each one).
//
// A keeper can take a numeric id in the game's one registry (one per peer: xCore::ePeerLocal), so
// that saved objects can name who pays or receives; copies never take their source's id.
//
// Saved form (into the block the caller opened), for each enabled kind in kind order the kind's
// name and amount, then "id" and the id when the keeper is registered:
//     "money" 150.0
//     "id" 7
// Loading also takes the older form {values <count> {<name> <amount>}...} {id <id>}.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace Game {

class TreasureKeeper : public Utility::ISDLSerialized {
public:
    static constexpr int MONEY = 0;
    static constexpr int WOOD = 1;
    // No kind: the kind of an unset slot; TakeFrom reads it as every kind.
    static constexpr int NO_KIND = 2;
    static constexpr int KIND_COUNT = 2;
    static constexpr uint32_t NO_ID = 0xFFFFFFFFu;

    struct Treasure {
        float amount = 0.0f;
        int kind = NO_KIND;
    };

    class ENegativeValue : public std::runtime_error {
    public:
        ENegativeValue() : std::runtime_error("Negative value of treasures set") {}

    protected:
        explicit ENegativeValue(const char* message) : std::runtime_error(message) {}
    };
    // An infinite amount: money without end would pass every price. A kind of ENegativeValue, so
    // that whoever refuses a bad amount refuses this one too.
    class ENotFiniteValue : public ENegativeValue {
    public:
        ENotFiniteValue() : ENegativeValue("Value of treasures set is not a finite number") {}
    };
    class ENotEnoughTreasures : public std::runtime_error {
    public:
        ENotEnoughTreasures() : std::runtime_error("TreasureKeeper: Can't pay (not enough treasures)") {}
        // With a text of the caller's that names what could not be paid.
        explicit ENotEnoughTreasures(const std::string& text) : std::runtime_error(text) {}
    };

    // Both kinds disabled, amounts 0, no id.
    TreasureKeeper();
    TreasureKeeper(const TreasureKeeper& other);
    TreasureKeeper& operator=(const TreasureKeeper& other);
    // Removes the registry entry that names this keeper.
    ~TreasureKeeper() override;

    // --- kinds ----------------------------------------------------------------------------------
    // "money", "wood"; "" for any other kind.
    static const char* KindName(int kind);
    // 0 for "money", 1 for "wood", NO_KIND for any other name.
    static int KindByName(std::string_view name);
    static int TreasureKindFromName(std::string_view name) { return KindByName(name); }
    static bool IsKind(int kind) { return kind >= 0 && kind < KIND_COUNT; }

    // --- amounts ----------------------------------------------------------------------------------
    // The amount of a kind (0 for a value that is no kind).
    float Get(int kind) const { return IsKind(kind) ? m_treasures[kind].amount : 0.0f; }
    bool IsEnabled(int kind) const { return IsKind(kind) && m_enabled[kind]; }
    void SetEnabled(int kind, bool enabled);
    // The one store path of amounts. A negative or NaN amount is refused before anything changes
    // (ENegativeValue), an infinite one too (ENotFiniteValue), as is a kind that is no kind
    // (std::out_of_range).
    void SetAmount(int kind, float amount);
    // Throws what SetAmount would throw for this kind and amount, changing nothing.
    static void CheckAmount(int kind, float amount);
    // amount + change, where a sum of two finite numbers past the largest float is that largest
    // float (with its sign): adding to a full treasury keeps it full rather than refusing.
    static float Sum(float amount, float change);

    // Sets the amount of a kind. Subclasses watch every change here.
    virtual void Set(int kind, float amount);
    // Adds to the amount of a kind (SetAmount with Sum(old, change); not through Set).
    virtual void Add(int kind, float change);

    // --- paying -----------------------------------------------------------------------------------
    // False when some kind enabled in the cost with an amount above 0 is disabled here or held in
    // a smaller amount.
    bool CanPay(const TreasureKeeper& cost) const;
    // When CanPay: for each kind enabled in the cost, in kind order, Add(-amount) here and, with a
    // receiver, Add(amount) there; true. Otherwise throws ENotEnoughTreasures when asked to, else
    // false; nothing changes.
    bool Pay(const TreasureKeeper& cost, TreasureKeeper* receiver, bool throwWhenShort);
    // Pay(cost, none, true).
    TreasureKeeper& operator-=(const TreasureKeeper& cost);
    // Add of the other's amount for each kind enabled in both.
    TreasureKeeper& operator+=(const TreasureKeeper& other);
    // Set of amount x factor for both kinds, disabled ones too (a finite product past the largest
    // float is that float).
    TreasureKeeper& operator*=(float factor);
    TreasureKeeper operator+(const TreasureKeeper& other) const;
    TreasureKeeper operator-(const TreasureKeeper& cost) const;
    TreasureKeeper Scaled(float factor) const;
    // Both amounts rounded to a multiple of the step, halves away from zero.
    TreasureKeeper RoundedTo(float step) const;
    // Both kinds enabled, the money given, no wood.
    static TreasureKeeper FromGold(float amount);
    // This keeper receives from the source: of one kind, all it holds (amount below 0) or at most
    // the amount; with NO_KIND, everything of each kind enabled here. Nothing for a kind the source
    // has disabled.
    void TakeFrom(TreasureKeeper& source, int kind, float amount);

    // --- the registry -----------------------------------------------------------------------------
    using eRegistry = std::map<uint32_t, TreasureKeeper*>;
    // The keeper's id, registering it first when it has none; NO_ID for the unlimited payer, which
    // never takes one (nobody pays it back).
    uint32_t GetId();
    // The id when the keeper is registered under it, else NO_ID (no registration).
    uint32_t RegisteredId() const;
    // Registers the keeper under the wanted id when that is free, else under the largest id + 1
    // (1 in an empty registry). Answers the id used.
    static uint32_t RegisterId(uint32_t wanted, TreasureKeeper* keeper);
    static TreasureKeeper* FindById(uint32_t id);
    static bool IsRegisteredId(uint32_t id);
    static bool IsIdFree(uint32_t id);
    static void UnregisterId(uint32_t id);
    // Empties the registry (a mission load begins so).
    static void ClearRegistry();

    // The payer that can pay anything (both kinds enabled at FLT_MAX, reset on every call) and the
    // empty keeper (both enabled at 0, reset on every call).
    static TreasureKeeper& Unlimited();
    static TreasureKeeper& Zero();

    // --- saving -----------------------------------------------------------------------------------
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    // Load of a keeper's saved form, which names exactly the kinds it had enabled: each kind named
    // is enabled as well (Load leaves the flags to whoever set them before, a definition's
    // "allowed" keys; a kind enabled in play has no such key to come back with). A kind the game
    // does not know, which Load passes over, is refused here: the game writes none.
    void LoadSaved(xIo::xSdl::eReader& reader);

    // The data-definition page of a keeper: a sub-level named `pageName` with a check box per kind
    // ("money", "wood") and, for an enabled kind, its amount ("count money"), taken through Set.
    static void EditPage(std::string_view pageName, TreasureKeeper& keeper);

protected:
    // Registers under a loaded id when it is free (the previous entry goes). An id another keeper
    // holds is a format error naming the block the keeper is read from (ids are unique in a scene).
    void TakeLoadedId(xIo::xSdl::eReader& reader, uint32_t id, const std::string& block);
    // The same with the id of the next block, {id <id>} (its name is not compared).
    void LoadIdBlock(xIo::xSdl::eReader& reader, const std::string& block);

private:
    void LoadAmounts(xIo::xSdl::eReader& reader, bool enableNamed);

    Treasure m_treasures[KIND_COUNT];
    bool m_enabled[KIND_COUNT] = {false, false};
    uint32_t m_id = NO_ID;
    eRegistry* m_registry = nullptr;  // the registry that holds m_id (the peer that gave it)
};

// A price: a keeper with both kinds enabled and a text form of its own, which always writes both
// kinds, one line each, then the id in a block:
//     "money" 150.0
//     "wood" 0.0
//     {id 7}
class Cost : public TreasureKeeper {
public:
    Cost();
    Cost(const TreasureKeeper& keeper) : TreasureKeeper(keeper) {}  // NOLINT(google-explicit-constructor)

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    // EditPage with the page name "Cost".
    static void EditCostPage(TreasureKeeper& keeper);
};

}  // namespace Game
