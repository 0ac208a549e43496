#pragma once
// The resource part of engine objects that load and store themselves through structured data
// (entity extenders, properties, scene extenders, and game objects copied through a memory
// stream). The engine drives four operations; classes override them as a rule:
//   Store(writer, prototype)   writes the object's keys into the block the caller opened, as the
//                              difference from the prototype (null: every key);
//   MakeInstance(prototype)    copies the prototype's values into a new instance;
//   LoadIt(iterator)           reads one item of the block (Load calls it per item);
//   NewObject(flags)           a new default instance of the same class.
// Overrides call the engine's operation first (Store, MakeInstance) or last (LoadIt).
#include "engine/io/Sdl/ReaderIterator.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

class eResource {
public:
    eResource() = default;
    eResource(const eResource&) = default;
    eResource& operator=(const eResource&) = default;
    virtual ~eResource() = default;

    // Reads the items of the block the reader stands in (the whole data at the top level) and
    // leaves the block: LoadIt once with FIRST, once per item (NAMED for a named item), once with
    // LAST. Unknown items are passed over.
    virtual void Load(xIo::xSdl::eReader& reader);
    // The engine's part writes nothing.
    virtual void Store(xIo::xSdl::eWriter& writer, const eResource* prototype);
    // The engine's part copies nothing.
    virtual void MakeInstance(const eResource* prototype, unsigned long flags);
    // Reads a resource in one go: Load.
    virtual void ProcessLoad(int kind, xIo::xSdl::eReader& reader);
    // The engine's part takes nothing.
    virtual void LoadIt(xIo::xSdl::eReaderIterator& it);
    // The engine's default: the object itself.
    virtual eResource* GetInstance_(unsigned long flags);
    // A new default instance of the class, or null (the engine's default: null; the creator of
    // the object then uses its registered factory).
    virtual eResource* NewObject(unsigned long flags) const;
    virtual bool NeedNewObject(unsigned long flags) const;
};

// A resource that instances share until they need their own (the engine's defaults).
class eResourceShared : public eResource {
public:
    eResource* GetInstance_(unsigned long flags) override;
    bool NeedNewObject(unsigned long flags) const override;
};

// The reference-count part of shared engine objects: only its destructor is relied on.
class eReferenced {
public:
    eReferenced() = default;
    eReferenced(const eReferenced&) = default;
    eReferenced& operator=(const eReferenced&) = default;
    virtual ~eReferenced() = default;
};
