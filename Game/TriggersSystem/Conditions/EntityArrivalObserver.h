#pragma once
// The four ways "Arrival" chooses the entities it waits for in its zone, one observer each. The
// item gives the observer the mission zone it found when it compiles (none when the zone is gone,
// which compiles an empty zone id):
//
//   Entity model   sub-level "Entity type": Entity  "E: <type>"       {SC_NamedEntityObserver  "zone" "type"}
//   Named entity   sub-level "Named entity": Entity "N: <name>"       {SC_ConcreteEntityObserver  "zone" "name" <id>}
//   Tagged entity  Tag, Count                       "T: <tag>; C: <n>" {SC_TaggedEntityObserver  "zone" "tag" <n>}
//   Player unit    kingdom                          "player unit"     {SC_PlayerUnitEntityObserver  "zone" "kingdom"}
//
// The named entity's object id is the one the name manager finds whenever its page is handled
// (0 for none): a later rename does not change the compiled id.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "engine/dda/Server.h"
#include "engine/scene/ScriptCompiler.h"

namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

namespace ArrivalParams {
struct EntityName {
    static constexpr const char* Name() { return "Entity"; }
};
struct KingdomName {
    static constexpr const char* Name() { return "kingdom"; }
};
// The "Entity" choices are shown with the engine's value-information flag 0x10.
using Model = WithValueInfoFlag<DDATemplatedSelectParam<string, EntityName, &Utility::GetRawUnits>, 4>;
using Named = WithValueInfoFlag<DDATemplatedSelectParam<string, EntityName, &Game::GetNames>, 4>;
using Kingdom = DDATemplatedSelectParam<string, KingdomName, &Game::GetKingdomsWithSpace>;
}  // namespace ArrivalParams

class EntityArrivalObserver : public xDda::eServer {
public:
    void SetZone(const xHelper::eZone* zone) { m_zone = zone; }
    virtual void Store(xHelper::eCompiler& compiler) = 0;
    // The zone's id quoted (an empty text without a zone).
    virtual void StoreParams(xHelper::eCompiler& compiler) const;

protected:
    // The opening text (ending in a blank), the arguments, "}".
    void StoreCall(xHelper::eCompiler& compiler, const char* opening) const;

private:
    const xHelper::eZone* m_zone = nullptr;
};

class EntityNameArrivalObserver : public EntityArrivalObserver {
public:
    string DDA_Name() const override { return "Entity model"; }
    void DDA_Handle() override;
    string DDA_Export() const override { return "E: " + m_type.Value(); }
    void Store(xHelper::eCompiler& compiler) override { StoreCall(compiler, "{SC_NamedEntityObserver "); }
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string& EntityType() { return m_type.Value(); }

private:
    ArrivalParams::Model m_type;
};

class EntityNameExtenderArrivalObserver : public EntityArrivalObserver {
public:
    string DDA_Name() const override { return "Named entity"; }
    void DDA_Handle() override;
    string DDA_Export() const override { return "N: " + m_name.Value(); }
    void Store(xHelper::eCompiler& compiler) override { StoreCall(compiler, "{SC_ConcreteEntityObserver "); }
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string& Name() { return m_name.Value(); }
    int ObjectId() const { return m_objectId; }

private:
    ArrivalParams::Named m_name;
    int m_objectId = 0;
};

class EntityTagArrivalObserver : public EntityArrivalObserver {
public:
    string DDA_Name() const override { return "Tagged entity"; }
    void DDA_Handle() override;
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override { StoreCall(compiler, "{SC_TaggedEntityObserver "); }
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string& Tag() { return m_tag.Value(); }
    int& Count() { return m_count.Value(); }

private:
    ConditionParams::Tag m_tag;
    ConditionParams::Count m_count;
};

class PlayerUnitArrivalObserver : public EntityArrivalObserver {
public:
    string DDA_Name() const override { return "Player unit"; }
    void DDA_Handle() override { m_kingdom.HandleDDA(); }
    string DDA_Export() const override { return "player unit"; }
    void Store(xHelper::eCompiler& compiler) override { StoreCall(compiler, "{SC_PlayerUnitEntityObserver "); }
    void StoreParams(xHelper::eCompiler& compiler) const override;
    string& Kingdom() { return m_kingdom.Value(); }

private:
    ArrivalParams::Kingdom m_kingdom;
};

}  // namespace Game::TriggerSystem
