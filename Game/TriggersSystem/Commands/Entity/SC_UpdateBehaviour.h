#pragma once
// "Update behaviour": hands units back to their own decisions - switches their behaviours to the
// strategy "everyday". A unit already there is left alone; one whose current task refuses to be
// interrupted switches at a later think step; entities without a behaviour are passed over.
//
// The units, by "type" ("raw" 0, "tag" 1 at first, "name" 2):
//   raw   Units, Kingdom, Zone  {sc_everyday_behaviour_class "u" "k" "z"}  "U: u; K: k; Z: z"
//   tag   Tag, Zone             {sc_everyday_behaviour_tag "t" "z"}         "T: t; Z: z"
//   name  Name, Zone            {sc_everyday_behaviour_name "n" "z"}        "N: n; Z: z"
// A zone id no mission zone has restricts nothing. "raw" takes the kingdom's units of the types
// (every kingdom's for an empty kingdom).
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_UpdateBehaviourType : int { UPDATE_BEHAVIOUR_RAW = 0, UPDATE_BEHAVIOUR_TAG = 1, UPDATE_BEHAVIOUR_NAME = 2 };

// The name table, made known when the family registers.
void SetUpdateBehaviourNames();

inline constexpr char EVERYDAY_BEHAVIOUR_CLASS_ATOM[] = "sc_everyday_behaviour_class";
inline constexpr char EVERYDAY_BEHAVIOUR_TAG_ATOM[] = "sc_everyday_behaviour_tag";
inline constexpr char EVERYDAY_BEHAVIOUR_NAME_ATOM[] = "sc_everyday_behaviour_name";

class SC_UpdateBehaviourTypeClass
    : public SC_Variant<EVERYDAY_BEHAVIOUR_CLASS_ATOM, TriggerParams<EntityParams::Units, EntityParams::Kingdom, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UpdateBehaviourTypeTag
    : public SC_Variant<EVERYDAY_BEHAVIOUR_TAG_ATOM, TriggerParams<EntityParams::Tag, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UpdateBehaviourTypeName
    : public SC_Variant<EVERYDAY_BEHAVIOUR_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UpdateBehaviour : public SC_VariantCommand {
public:
    SC_UpdateBehaviour();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_everyday_behaviour_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = EVERYDAY_BEHAVIOUR_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_everyday_behaviour_class : public xScript::eAtom {
public:
    static constexpr const char* NAME = EVERYDAY_BEHAVIOUR_CLASS_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_everyday_behaviour_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = EVERYDAY_BEHAVIOUR_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
