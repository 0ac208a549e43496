#pragma once
// A prerequisite of other buildings of the kingdom at given levels: the text "buildings" holds
// tokens of a type name, "_" and the level ("workshop_1 tavern_2": a workshop, and a tavern at
// level 2). A token naming no building type is reported ("Building prerequisite error. Building x
// not valid ") and skipped. The parsed list is kept sorted by type, then level.
//
// Check: every entry is met by a finished building of the kingdom of that type at that level or
// above (a level still under construction does not count). IsAchievable: each type can still reach
// its level in this mission - the shops' offers of the type (the trade area installs their finder)
// are enabled and allow the level, the mission's limitation allows it, and the type's own upgrade
// prerequisites of that level are achievable; a type offered nowhere is limited only by the caps of
// its existing buildings. Requirements that go round in a circle are not achievable (reported once).
//
// Saved form: {buildings "workshop_1 tavern_2"}.
#include <string>
#include <utility>
#include <vector>

#include "Game/Buildings/Prerequesity.h"
#include "engine/entity/RawId.h"

namespace Game {

class BuildingPrerequsity : public Prerequesity {
public:
    struct Entry {
        xEntity::xRaw::eId type;
        int level = 0;
        bool operator==(const Entry&) const = default;
    };
    // One shop offer of a building type, as the upgrade limits need it.
    struct Offer {
        bool enabled = true;
        // The commodity's highest level of the building ("Max upgrade").
        int maxUpgrade = 0;
    };
    using OfferFinder = std::vector<Offer> (*)(const xEntity::xRaw::eId& type);
    // The trade area installs the finder of the shops' building offers (none: no type is offered).
    static void SetOfferFinder(OfferFinder finder);

    const std::string& GetText() const { return m_text; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Replaces the text and parses it.
    void SetText(const std::string& text);
    void Assign(const BuildingPrerequsity& other) { *this = other; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void EditPage() override;
    bool Check(bool useCurrentPlayer, const xEntity::eEntity* entity) const override;
    void Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* entity) const override;
    bool IsAchievable() const override;

    // The parse alone, for the readers of the text.
    static std::vector<Entry> Parse(const std::string& text);

private:
    std::string m_text;
    std::vector<Entry> m_entries;
};

}  // namespace Game
