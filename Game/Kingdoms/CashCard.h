#pragma once
// A card a unit carries its money on (its tax card and its personal card): a treasure keeper of
// money with the rules of using it at buildings. A building's cash machine accepts a card when one
// of the card's classes is in its list; the card says whether money may be taken from it or put
// on it there, and its satiety barrier. The card kinds are also the account names of the cash
// machines: 0 "tax", 1 "personal".
//
// Saved form (the owner knows which card it reads, so the kind is not saved):
//     {cangetfromcard} {canputtocard}          // only when set; loading never clears them
//     {satietybarrier 30.0}
//     {classes "hero" "warrior"}               // only when there are some; a load replaces the list
//     {treasurekeeper "money" 150.0}
// A barrier that is not a finite number is refused.
#include <string_view>
#include <vector>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"

namespace Game::Utils {

class CashCard : public Utility::ISDLSerialized {
public:
    static constexpr int KIND_TAX = 0;
    static constexpr int KIND_PERSONAL = 1;
    // The kind of a name that names no card.
    static constexpr int NO_KIND = -1;
    static constexpr std::size_t CLASSES_RESERVE = 8;

    CashCard(int kind, float satietyBarrier);
    CashCard(int kind, float satietyBarrier, bool canGet, bool canPut);
    // Copies every field and the keeper's amounts and kinds, not the keeper's registry id.
    CashCard(const CashCard& other) = default;
    CashCard& operator=(const CashCard& other) = default;

    // 0 for "tax", 1 for "personal", NO_KIND for any other name.
    static int CardKindByName(std::string_view name);

    int Kind() const { return m_kind; }
    bool CanGetFromCard() const { return m_canGet; }
    bool CanPutToCard() const { return m_canPut; }
    float SatietyBarrier() const { return m_satietyBarrier; }
    void SetSatietyBarrier(float barrier) { m_satietyBarrier = barrier; }
    const std::vector<eTag>& Classes() const { return m_classes; }
    void SetClasses(std::vector<eTag> classes) { m_classes = std::move(classes); }
    // The money on the card.
    TreasureKeeper& Keeper() { return m_keeper; }
    const TreasureKeeper& Keeper() const { return m_keeper; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    int m_kind;
    bool m_canGet;
    bool m_canPut;
    float m_satietyBarrier;
    std::vector<eTag> m_classes;
    TreasureKeeper m_keeper;
};

}  // namespace Game::Utils
