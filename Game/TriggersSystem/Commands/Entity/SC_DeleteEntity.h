#pragma once
// "Delete entity": removes entities from the scene (delete mode 0). Every match is gathered
// first and then deleted, each once: a deletion never disturbs the lists being walked.
//
// The targets, by "type" ("raw" 0, "tag" 1 at first, "name" 2, "script" 3):
//   raw     Entities, Kingdom, Zone   {sc_delete_entity_class "e" "k" "z"}   "U: e; K: k; Z: z"
//   tag     Tag, Zone                 {sc_delete_entity_tag "t" "z"}         "T: t; Z: z"
//   name    Name, Zone                {sc_delete_entity_name "n" "z"}        "N: n; Z: z"
//   script  -                         {sc_delete_entity_script}              (no label)
// A zone id no mission zone has restricts nothing. "raw" takes the kingdom's units of the types
// (every kingdom's for an empty kingdom), then the building observer's buildings of the types:
// each such building is asked its kingdom (one without nationality says so on the console) and
// taken when it is in the zone and of the kingdom (any kingdom for an empty one). "script" deletes
// the entity the script runs for, when there is one.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_DeleteType : int { DELETE_ENTITY_RAW = 0, DELETE_ENTITY_TAG = 1, DELETE_ENTITY_NAME = 2, DELETE_ENTITY_SCRIPT = 3 };

// The name table, made known when the family registers.
void SetDeleteEntityNames();

inline constexpr char DELETE_ENTITY_CLASS_ATOM[] = "sc_delete_entity_class";
inline constexpr char DELETE_ENTITY_TAG_ATOM[] = "sc_delete_entity_tag";
inline constexpr char DELETE_ENTITY_NAME_ATOM[] = "sc_delete_entity_name";
inline constexpr char DELETE_ENTITY_SCRIPT_ATOM[] = "sc_delete_entity_script";

class SC_DeleteEntityTypeClass
    : public SC_Variant<DELETE_ENTITY_CLASS_ATOM, TriggerParams<EntityParams::Entities, EntityParams::Kingdom, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_DeleteEntityTypeTag : public SC_Variant<DELETE_ENTITY_TAG_ATOM, TriggerParams<EntityParams::Tag, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_DeleteEntityTypeName : public SC_Variant<DELETE_ENTITY_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

// No parameters: the atom call alone.
class SC_DeleteEntityTypeScript : public SC_TypeBase {
public:
    void HandleParams() override {}
    void Store(xHelper::eCompiler& compiler) override;
};

class SC_DeleteEntity : public SC_VariantCommand {
public:
    SC_DeleteEntity();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_delete_entity_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = DELETE_ENTITY_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_delete_entity_class : public xScript::eAtom {
public:
    static constexpr const char* NAME = DELETE_ENTITY_CLASS_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_delete_entity_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = DELETE_ENTITY_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_delete_entity_script : public xScript::eAtom {
public:
    static constexpr const char* NAME = DELETE_ENTITY_SCRIPT_ATOM;
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
