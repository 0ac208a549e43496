#pragma once
// The one design of "Unit action" and "Unit perk" (SC_UnitAction.h, SC_UnitPerk.h): a command
// whose "type" selector ("raw" 0, "tag" 1 at first, "name" 3, "zone" 2) chooses the units, and
// whose "Mode" ("add" 0 at first, "remove" 1) and thing (an action id, a perk) say the change.
// A family gives its atoms' names, its parameters, its label key and its change:
//
//     struct UnitActionFamily {
//         static constexpr const char* TAG_ATOM = UNIT_ACTION_TAG_ATOM;  // ... CLASS_, NAME_, ZONE_
//         using Mode = ...; using Units = ...; using Thing = ...;
//         static constexpr const char* THING_LABEL = "; A: ";
//         static void Change(xEntity::eEntity* unit, int mode, const string& thing);
//     };
//
//   raw   Mode, Units, Kingdom, Zone, Thing   {<atom> <mode> "u" "k" "z" "x"}   "U: u; A: x"
//   tag   Mode, Tag, Zone, Thing              {<atom> <mode> "t" "z" "x"}       "T: t; A: x"
//   name  Mode, Name, Zone, Thing             {<atom> <mode> "n" "z" "x"}       "N: n; A: x"
//   zone  Mode, Zone, Kingdom, Thing          {<atom> <mode> "z" "k" "x"}       "Z: z; K: k; A: x"
// The command hears the mission check (7000398); no variant has anything to check.
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/Commands/Entity/UnitChangeSelection.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"

namespace Game::TriggerSystem {

enum SC_UnitChangeType : int { UNIT_CHANGE_RAW = 0, UNIT_CHANGE_TAG = 1, UNIT_CHANGE_ZONE = 2, UNIT_CHANGE_NAME = 3 };

// The names of the selector and of the mode, alike for both families.
const xEnumWithNames::ePair* UnitChangeTypeNames();
const xEnumWithNames::ePair* UnitChangeModeNames();

template <class Family>
class SC_UnitChangeTypeClass
    : public SC_Variant<Family::CLASS_ATOM, TriggerParams<typename Family::Mode, typename Family::Units, EntityParams::Kingdom,
                                                          EntityParams::Zone, typename Family::Thing>> {
public:
    void Describe(string& label) override { label = "U: " + Family::Units::Value() + Family::THING_LABEL + Family::Thing::Value(); }
};

template <class Family>
class SC_UnitChangeTypeTag
    : public SC_Variant<Family::TAG_ATOM, TriggerParams<typename Family::Mode, EntityParams::Tag, EntityParams::Zone, typename Family::Thing>> {
public:
    void Describe(string& label) override { label = "T: " + EntityParams::Tag::Value() + Family::THING_LABEL + Family::Thing::Value(); }
};

template <class Family>
class SC_UnitChangeTypeName
    : public SC_Variant<Family::NAME_ATOM, TriggerParams<typename Family::Mode, EntityParams::Name, EntityParams::Zone, typename Family::Thing>> {
public:
    void Describe(string& label) override { label = "N: " + EntityParams::Name::Value() + Family::THING_LABEL + Family::Thing::Value(); }
};

template <class Family>
class SC_UnitChangeTypeZone
    : public SC_Variant<Family::ZONE_ATOM,
                        TriggerParams<typename Family::Mode, EntityParams::Zone, EntityParams::Kingdom, typename Family::Thing>> {
public:
    void Describe(string& label) override {
        label = "Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value() + Family::THING_LABEL + Family::Thing::Value();
    }
};

template <class Family>
class SC_UnitChangeCommand : public SC_VariantCommand {
public:
    SC_UnitChangeCommand() : SC_VariantCommand(xEnumWithNames::eTable<typename Family::Type>::Get(), UNIT_CHANGE_TAG) {
        Variants().Add(UNIT_CHANGE_RAW, std::make_unique<SC_UnitChangeTypeClass<Family>>());
        Variants().Add(UNIT_CHANGE_TAG, std::make_unique<SC_UnitChangeTypeTag<Family>>());
        Variants().Add(UNIT_CHANGE_ZONE, std::make_unique<SC_UnitChangeTypeZone<Family>>());
        Variants().Add(UNIT_CHANGE_NAME, std::make_unique<SC_UnitChangeTypeName<Family>>());
    }
};

// The atoms that choose alike in both families.
template <class Family>
class UnitChangeTagAtom : public CommandAtom<Family::TAG_ATOM, int, string, string, string> {
    void Perform(const int& mode, const string& tag, const string& zone, const string& thing) override {
        ChangeTaggedUnits(&Family::Change, mode, tag, zone, thing);
    }
};

template <class Family>
class UnitChangeNameAtom : public CommandAtom<Family::NAME_ATOM, int, string, string, string> {
    void Perform(const int& mode, const string& name, const string& zone, const string& thing) override {
        ChangeNamedUnit(&Family::Change, mode, name, zone, thing);
    }
};

template <class Family>
class UnitChangeZoneAtom : public CommandAtom<Family::ZONE_ATOM, int, string, string, string> {
    void Perform(const int& mode, const string& zone, const string& kingdom, const string& thing) override {
        ChangeKingdomUnitsInZone(&Family::Change, mode, zone, kingdom, thing);
    }
};

}  // namespace Game::TriggerSystem
