#pragma once
// The kingdoms of the loaded mission (scene extender "kingdoms", stored with the mission): owns
// them in list order and finds them by descriptor, name or index. Creating the extender empties
// the treasure keepers' registry, so a mission's keeper ids start afresh.
//
// Saved form: {kingdom <the kingdom's block>} per kingdom, in list order. Loading creates each
// kingdom, loads it and sends 7000169; at the end of the block the fog maps are read and, in a
// multiplayer game, this peer's player is made from the kingdom the session gave it. A mission
// holds at most 16 kingdoms: a 17th in a block is an error of its file (xIo::xSdl::EFormat), found
// before the running scene closes when the file is a save (CheckSavedBlock).
//
// Adding and removing kingdoms (the editor) keeps the diplomacy's kingdoms in step; a kingdom the
// diplomacy cannot take (a duplicate, a 17th) is refused before anything changes.
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "Game/Kingdoms/Kingdom.h"
#include "engine/dda/ValueInfo.h"
#include "engine/scene/Extender.h"

namespace Game {

class Kingdoms : public xScene::eExtenderDDA {
public:
    static constexpr const char* NAME = "kingdoms";
    static constexpr int MAX_KINGDOMS = 16;
    static constexpr int EV_KINGDOM_ADDED = 7000166;
    static constexpr int EV_KINGDOM_REMOVED = 7000167;
    static constexpr int EV_KINGDOM_LOADED = 7000169;

    class EDublicateKingdom : public std::runtime_error {
    public:
        explicit EDublicateKingdom(const string& name)
            : std::runtime_error("Can't create kingdom " + name + " kingdom already exist!") {}
    };
    class EKingdomNotFound : public std::runtime_error {
    public:
        explicit EKingdomNotFound(const string& name) : std::runtime_error("Kingdom " + name + " not found") {}
    };
    class EIndexOutOfRange : public std::runtime_error {
    public:
        explicit EIndexOutOfRange(int index) : std::runtime_error("Index " + std::to_string(index) + " is out of range") {}
    };

    Kingdoms();
    ~Kingdoms() override;

    // The current scene's kingdoms, or null.
    static Kingdoms* Get();

    // By name tag (the human-player flag is not compared); null when none.
    Kingdom* FindKingdom(const KingdomDescriptor& descriptor) const;
    Kingdom* FindKingdomByName(const string& name) const;
    // No range check: the index is below Count().
    Kingdom* GetKingdomAt(int index) const { return m_kingdoms[static_cast<size_t>(index)].get(); }
    Kingdom* GetKingdomChecked(int index) const;
    int Count() const { return static_cast<int>(m_kingdoms.size()); }
    const std::vector<std::unique_ptr<Kingdom>>& List() const { return m_kingdoms; }
    auto begin() const { return m_kingdoms.begin(); }
    auto end() const { return m_kingdoms.end(); }

    // A new kingdom of that descriptor (colour all ones), appended: 7000166, then the diplomacy
    // takes it. Throws EDublicateKingdom for a name held, and what the diplomacy throws for a
    // kingdom it cannot take; nothing changes then.
    Kingdom* AddKingdom(const KingdomDescriptor& descriptor);
    // Out of the diplomacy and the list (the others keep their order), then 7000167; false when
    // no kingdom has the name.
    bool RemoveKingdom(const KingdomDescriptor& descriptor);
    // 7000167 for each kingdom in order, then every kingdom deleted.
    void RemoveAllKingdoms();
    // Every kingdom deleted, without events.
    void DeleteAllKingdoms();

    // The first kingdom, in list order, whose relation to the given one is `relation`; a static
    // empty descriptor when none.
    const KingdomDescriptor& FindKingdomByRelation(const KingdomDescriptor& kingdom, int relation) const;
    // Every kingdom's name, one per line.
    void PrintNames(std::ostream& stream) const;

    // --- the scene extender -----------------------------------------------------------------------
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    // The check of a saved block before it is loaded (xScene::RegisterSceneBlockCheck): the reader
    // inside the block; fails at a 17th kingdom.
    static void CheckSavedBlock(xIo::xSdl::eReader& reader);
    int DdaFlags() const override { return 2; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;
    string DDA_Name() const override { return NAME; }
    // The kingdoms page: per kingdom (a sub-level of its name) its "color", its "treasures" and
    // the "taxer properties" ("1) duty money", "2) collect money"). A load of the page sets the
    // tax thresholds; an edit issues their commands, so they change when the commands execute. In
    // a multiplayer game edits of the colour and the treasury are refused with a console error.
    void DDA_Handle() override;

private:
    std::vector<std::unique_ptr<Kingdom>> m_kingdoms;
};

// Data-definition browse lists of the mission's kingdom names: the names, or one blank entry first.
void GetKingdoms(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetKingdomsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game
