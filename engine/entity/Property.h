#pragma once
// Entity properties: light-weight per-entity data ("splash_hit", "audible", "view_options").
// Each class has one registration record; RegisterStaticInfo appends it and sets its index to its
// position in IR_Infos(). An entity's Properties() table is indexed by that index; where an entity
// lacks the property, callers use the class's own shared default instance.
//
// The engine creates a property when the definition or the saved entity has a block of its
// name ({properties {"splash_hit" {name "blood_splash"}}}) and copies the definition's properties
// into every instance (NewObject, else the record's create function, then MakeInstance).
#include <string_view>
#include <vector>

#include "engine/entity/Resource.h"

namespace xEntity {

class eProperty : public eResourceShared, public eReferenced {
public:
    struct eIR_Info {
        int index = -1;               // -1 until registered, then the position in IR_Infos()
        const char* name = nullptr;   // the block name in definitions and saves
        eProperty* (*create)() = nullptr;
        eIR_Info* next = nullptr;
    };

    eProperty() = default;
    eProperty(const eProperty&) = delete;
    eProperty& operator=(const eProperty&) = delete;
    ~eProperty() override = default;

    // The class's registration record.
    virtual const eIR_Info& IR_Info() const = 0;
    // Copies another instance of the same class (the engine's default: MakeInstance).
    virtual void CopyFrom(const eProperty& other) { MakeInstance(&other, 0); }

    // Copies the template's name and create function into `record`, appends it and sets its index.
    // A record already registered keeps its index.
    static void RegisterStaticInfo(eIR_Info& record, const eIR_Info& templ);
    // The head of the registered records, in registration order.
    static eIR_Info* IR_Infos();
    static int Count();
    // The record of that name (lower case, as definitions write it), or null.
    static eIR_Info* Find(std::string_view name);
    // Tests: unregisters every record (indexes back to -1).
    static void ResetForTests();
};

// An entity's properties, indexed by the records' indexes.
class eProperties {
public:
    eProperties() = default;
    eProperties(const eProperties&) = delete;
    eProperties& operator=(const eProperties&) = delete;
    ~eProperties();

    // The property at a record's index, or null (out of range or absent).
    eProperty* At(int index) const;
    eProperty* operator[](int index) const { return At(index); }
    int Size() const { return static_cast<int>(m_table.size()); }
    // Takes the property into the slot of its record (replacing and freeing any other).
    void Put(eProperty* property);

private:
    std::vector<eProperty*> m_table;
};

}  // namespace xEntity
