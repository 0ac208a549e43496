#pragma once
// Building and unit types a mission forbids single kingdoms (scene extender
// "prohibited_entities_nations", saved with the mission and edited on its page). The spawning
// code asks it before it lets a kingdom have a type:
//
//     auto* prohibited = Game::ProhibitedBuildingsNations::Get();
//     if (prohibited->IsBuildingProhibited(kingdom, "tower")) ...
//
// Each kingdom has one entry, made empty when the kingdom is created or loaded (events 7000166,
// 7000169) and dropped when it is removed (7000167). A list is a text of type names, each
// followed by one blank ("hut tower "); a name is listed only as a whole name, so "archer" is not
// listed by "elf_archer ".
//
// Saved form, one block per entry:
//     {kingdom {descriptor {kingdomdescriptor "k1"} {humanplayer true}} {buildings "hut tower "} {units ""}}
// A loaded entry replaces the entry of the same kingdom. At most 16 entries: a 17th in a shipped
// mission is the fixed list's fatal error (the file is reported first); in a save or from a
// running game it is refused and reported.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ISDLSerialized.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"
#include "engine/core/String.h"
#include "engine/scene/Extender.h"

namespace Game {

class ProhibitedBuildingsNations : public xScene::eExtenderDDA, public eEventable {
public:
    static constexpr const char* NAME = "prohibited_entities_nations";
    static constexpr int MAX_ENTRIES = 16;

    class DescriptorWithEntities : public Utility::ISDLSerialized {
    public:
        KingdomDescriptor descriptor;
        string buildings;
        string units;

        void Load(xIo::xSdl::eReader& reader) override;
        void Save(xIo::xSdl::eWriter& writer) const override;
    };

    // The current scene's lists, or null.
    static ProhibitedBuildingsNations* Get();

    bool IsBuildingProhibited(const KingdomDescriptor& kingdom, const string& type) const;
    bool IsUnitProhibited(const KingdomDescriptor& kingdom, const string& type) const;
    // An empty entry for a kingdom without one; false when it has one, or when the list is full
    // (reported).
    bool AddKingdom(const KingdomDescriptor& kingdom);
    // False when the kingdom has no entry.
    bool RemoveKingdom(const KingdomDescriptor& kingdom);

    const StackArray<DescriptorWithEntities, MAX_ENTRIES>& Entries() const { return m_entries; }
    DescriptorWithEntities* Find(const KingdomDescriptor& kingdom);
    const DescriptorWithEntities* Find(const KingdomDescriptor& kingdom) const;

    // Whether the list text holds the name as a whole name followed by a blank.
    static bool ListHolds(const string& list, const string& name);
    // The names of a text, each followed by one blank ("  hut   tower" -> "hut tower ").
    static string NormalizeList(const string& text);

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void DDA_Handle() override;
    string DDA_Name() const override { return NAME; }
    int DdaFlags() const override { return 2; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    StackArray<DescriptorWithEntities, MAX_ENTRIES> m_entries;
};

}  // namespace Game
