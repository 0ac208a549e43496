#pragma once
// The six ways "Annihilation" chooses the group of entities it watches, one observer each. Every
// observer holds a kingdom and an entities text (raw type ids separated by blanks); the tag
// observers add a tag, the name observer a name. Only the selected observer is shown and compiled:
//
//   Any           -                     "E: <entities>; K: <kingdom>"  {SC_Annihilation "" "k"}
//   Any Building  Kingdom, entities     as Any                         {SC_Annihilation "a b" "k"}
//   Any Unit      Kingdom, entities     as Any                         {SC_Annihilation "a b" "k"}
//   Tagged        Tag                   "Tag: <tag>"                   {SC_TagAnnihilation  "t"}
//   All tagged    Tag                   "Tag: <tag>"                   {SC_AllTagAnnihilation  "t"}
//   Named         Name                  "Name: <name>"                 {SC_NameAnnihilation  "n"}
//
// "Any" has no entities field, so it always compiles an empty list (never annihilated).
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

inline constexpr char ANNIHILATION_ATOM[] = "SC_Annihilation";
inline constexpr char TAG_ANNIHILATION_ATOM[] = "SC_TagAnnihilation";
inline constexpr char ALL_TAG_ANNIHILATION_ATOM[] = "SC_AllTagAnnihilation";
inline constexpr char NAME_ANNIHILATION_ATOM[] = "SC_NameAnnihilation";

namespace AnnihilationParams {
struct EntitiesName {
    static constexpr const char* Name() { return "entities"; }
};
using Units = DDATemplatedSetParam<string, EntitiesName, &Utility::GetRawUnits>;
using Buildings = DDATemplatedSetParam<string, EntitiesName, &Utility::GetRawBuildings>;
// "Kingdom", shown with the engine's value-information flag 0x10.
using Kingdom = WithValueInfoFlag<ConditionParams::Kingdom, 4>;
}  // namespace AnnihilationParams

class EntityAnnihilationObserver {
public:
    virtual ~EntityAnnihilationObserver() = default;
    // The editor fields.
    virtual void HandleParams() { m_kingdom.HandleDDA(); }
    // The tree label.
    virtual string Describe() const;
    // The atom call: the opening text, the arguments, "}".
    void Store(xHelper::eCompiler& compiler) const;
    virtual void StoreParams(xHelper::eCompiler& compiler) const;

    string& Kingdom() { return m_kingdom.Value(); }
    virtual string& Entities() { return m_entities; }

protected:
    virtual const char* Opening() const { return "{SC_Annihilation"; }
    virtual const string& EntitiesText() const { return m_entities; }

    AnnihilationParams::Kingdom m_kingdom;
    // Any's list, which its page never fills.
    string m_entities;
};

// Any Building and Any Unit: the kingdom, then the entities chosen from the list.
template <class List>
class ListAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void HandleParams() override {
        m_kingdom.HandleDDA();
        m_list.HandleDDA();
    }
    string& Entities() override { return m_list.Value(); }

protected:
    const string& EntitiesText() const override { return m_list.Value(); }

private:
    List m_list;
};

using BuildingAnnihilationObserver = ListAnnihilationObserver<AnnihilationParams::Buildings>;
using UnitAnnihilationObserver = ListAnnihilationObserver<AnnihilationParams::Units>;

class TagAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void HandleParams() override { m_tag.HandleDDA(); }
    string Describe() const override { return "Tag: " + m_tag.Value(); }
    void StoreParams(xHelper::eCompiler& compiler) const override { m_tag.StoreParams(compiler); }
    string& Tag() { return m_tag.Value(); }

protected:
    const char* Opening() const override { return "{SC_TagAnnihilation "; }

private:
    ConditionParams::Tag m_tag;
};

class AllTagAnnihilationObserver : public TagAnnihilationObserver {
protected:
    const char* Opening() const override { return "{SC_AllTagAnnihilation "; }
};

class NameAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void HandleParams() override { m_name.HandleDDA(); }
    string Describe() const override { return "Name: " + m_name.Value(); }
    void StoreParams(xHelper::eCompiler& compiler) const override { m_name.StoreParams(compiler); }
    string& Name() { return m_name.Value(); }

protected:
    const char* Opening() const override { return "{SC_NameAnnihilation "; }

private:
    ConditionParams::Name m_name;
};

}  // namespace Game::TriggerSystem
