#pragma once
// The five ways of "Spawn" (SC_Spawn.h): each spawner shows its own fields on the command's page,
// keeps them while another one is selected and writes its own call of its atom.
//
//   zone spawn      count, entities, tag, full_health, zone, fx, nationality
//                   {SC_SpawnInZone  2 ";" "a;b" "t" 0 "z" "fx" "k1"}
//   random zone     count, entities, tag, full_health, zones, fx, nationality
//                   {SC_SpawnInRandomZone  2 ";" "a;b" "t" 0 "z1 z2" "fx" "k1"}
//   lair spawn      count, entities, tag, full_health, lair, delay
//                   {SC_SpawnInLair 2 ";" "a;b" "t" 0 18 2.0}        (the lair's object id)
//   building spawn  count, entities, tag, full_health, building
//                   {SC_SpawnInBuilding 2 ";" "a;b" "t" 0 "b"}
//   fx spawn        zone, fx, tag
//                   {SC_SpawnFX  "z" "fx" "t"}
// "entities" holds entity types separated by blanks; the call carries them joined by ";" after the
// quoted separator ";". count starts at 1, everything else empty, false or 0. The lair is the
// chosen entry "<name>-<hex object id>" of the scene's entities with an entity spawner; the
// building a unique name of an entity with a name. A spawner with a "tag" field adds its tag to the
// mission's tag collection whenever its fields are shown, so the other items offer it at once.
// Choosing a building in the editor checks its door: none writes "Can't spawn in <b>. Bone "door"
// not found." and empties the field.
#include "Game/Buildings/BuildingObserver.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/Utils/EntityNameModifier_NameExtender.h"
#include "Game/Utility/EntitySelectors.h"
#include "engine/dda/ValueInfo.h"

namespace Game::TriggerSystem {

class SpawnerCommand : public SC_TypeBase {
public:
    // The fields of the base, then the spawner's own, then the tag into the tag collection.
    void HandleParams() override;
    // The opening text, the arguments, "}".
    void Store(xHelper::eCompiler& compiler) override;
    // The arguments: count, the separator, the entities joined by it, the tag, full_health.
    virtual void StoreParams(xHelper::eCompiler& compiler) const;

    int count = 1;
    string entities;
    string tag;
    bool fullHealth = false;

protected:
    virtual const char* Opening() const = 0;
    virtual void HandleOwnFields() {}
    // Where "entities" offers its types from (units; units and buildings for the zone spawners).
    virtual xDda::eBrowseFunction EntitiesBrowse() const;
    // Whether the spawner shows count, entities, tag and full_health (all but the fx spawner).
    virtual bool HasBaseFields() const { return true; }
};

class ZoneSpawnerCommand : public SpawnerCommand {
public:
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string zone;
    string fx;
    string nationality;

protected:
    const char* Opening() const override { return "{SC_SpawnInZone "; }
    void HandleOwnFields() override;
    xDda::eBrowseFunction EntitiesBrowse() const override;
};

class RandomZoneSpawnerCommand : public SpawnerCommand {
public:
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string zones;
    string fx;
    string nationality;

protected:
    const char* Opening() const override { return "{SC_SpawnInRandomZone "; }
    void HandleOwnFields() override;
    xDda::eBrowseFunction EntitiesBrowse() const override;
};

class LairSpawnerCommand : public SpawnerCommand {
public:
    LairSpawnerCommand();
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string lair;
    float delay = 0.0f;

protected:
    const char* Opening() const override { return "{SC_SpawnInLair"; }
    void HandleOwnFields() override;

private:
    Utility::EntityNameWithIDModifier m_withId;
    Utility::EntitiesSelectorTraits m_selector;
};

class BuildingSpawnerCommand : public SpawnerCommand {
public:
    // Accepts an entity whose name extender holds a name.
    class NotEmptyName_EntityChecker : public Utility::EntityChecker {
    public:
        bool Check(const Utility::EntityLink& entity) const override;
    };

    BuildingSpawnerCommand();
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string building;

protected:
    const char* Opening() const override { return "{SC_SpawnInBuilding"; }
    void HandleOwnFields() override;

private:
    NotEmptyName_EntityChecker m_named;
    Utils::EntityNameModifier_NameExtender m_byName;
    Utility::EntitiesSelectorTraits m_selector;
};

class FXSpawner : public SpawnerCommand {
public:
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string zone;
    string fx;

protected:
    const char* Opening() const override { return "{SC_SpawnFX "; }
    void HandleOwnFields() override;
    bool HasBaseFields() const override { return false; }
};

}  // namespace Game::TriggerSystem
