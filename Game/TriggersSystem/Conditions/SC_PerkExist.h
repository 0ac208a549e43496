#pragma once
// "Perk exist": whether a perk is active on one, or on every one, of a set of units. The "type"
// selector ("any_tagged" at first) chooses the set:
//   any_tagged (0)  Perk, Tag, Zone       "P: p; T: t; Z: z"   {sc_perk_exist_any_tag "p" "t" "z"}
//   all_tagged (1)  Perk, Tag, Zone       "P: p; T: t; Z: z"   {sc_perk_exist_all_tag "p" "t" "z"}
//   zone (2)        Perk, Kingdom, Zone   "P: p; Z: z"         {sc_perk_exist_zone "p" "k" "z"}
// Tagged: the entities carrying the tag inside the zone (a zone no mission zone has restricts
// nothing); "any" holds when one has the perk, "all" when every one does and there is one. Zone:
// the units the unit observer lists for the kingdom inside the zone, one of which has the perk; a
// zone no mission zone has is false.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_PerkExistType : int { PERK_EXIST_ANY_TAGGED = 0, PERK_EXIST_ALL_TAGGED = 1, PERK_EXIST_ZONE = 2 };

// The name table, made known when the family registers.
void SetPerkExistNames();

inline constexpr char PERK_EXIST_ANY_TAG_ATOM[] = "sc_perk_exist_any_tag";
inline constexpr char PERK_EXIST_ALL_TAG_ATOM[] = "sc_perk_exist_all_tag";
inline constexpr char PERK_EXIST_ZONE_ATOM[] = "sc_perk_exist_zone";

namespace PerkExistParams {
using Perk = EntityParams::Perk;
using Tagged = TriggerParams<Perk, ConditionParams::AnyTag, ConditionParams::Zone>;
}  // namespace PerkExistParams

template <const char* Atom>
class SC_PerkExistTagged : public SC_Variant<Atom, PerkExistParams::Tagged> {
public:
    void Describe(string& label) override;
};

using SC_PerkExistAnyTag = SC_PerkExistTagged<PERK_EXIST_ANY_TAG_ATOM>;
using SC_PerkExistAllTag = SC_PerkExistTagged<PERK_EXIST_ALL_TAG_ATOM>;

class SC_PerkExistZone
    : public SC_Variant<PERK_EXIST_ZONE_ATOM, TriggerParams<PerkExistParams::Perk, ConditionParams::Kingdom, ConditionParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_PerkExist : public SC_VariantItem<xHelper::eScriptCondition> {
public:
    SC_PerkExist();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void HandleEvent(const eEvent&) override {}
};

class eAtom_sc_perk_exist_any_tag : public TermAtom<PERK_EXIST_ANY_TAG_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_perk_exist_all_tag : public TermAtom<PERK_EXIST_ALL_TAG_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_perk_exist_zone : public TermAtom<PERK_EXIST_ZONE_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
