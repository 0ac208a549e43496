#pragma once
// Whether an entity's animation sounds are heard ("audible" property). A unit is made inaudible
// while it is inside a building; the sound extender plays animation sounds only for audible
// entities.
//
// Only entities whose definition gives them the property hold a value of their own; the others
// share the default (audible), which Set never changes. Saved form: the bare key {val} when the
// entity is not audible, nothing otherwise.
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class AudibleProperty : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "audible";

    // The instance of every entity that has none of its own (audible).
    static AudibleProperty& SharedDefault();

    // Sets the entity's own value; nothing for an entity without its own instance.
    static void Set(const xEntity::eEntity* entity, bool audible);
    // The entity's own value, else the shared default's (true).
    static bool IsSet(const xEntity::eEntity* entity);

    bool Audible() const { return m_audible; }

    const eIR_Info& IR_Info() const override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;

private:
    bool m_audible = true;
};

}  // namespace Game
