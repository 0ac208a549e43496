/*
 * Looks up a built-in extender by name in a fixed table whose entries each pair a name with a
 * function that creates the object.
 */
#include "engine/entity/EngineExtenders.h"

#include "engine/entity/Physics.h"
#include "engine/entity/Placer.h"
#include "engine/entity/TexModder.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Zones.h"

namespace xEntity {

namespace {
template <class T>
eExtender* Make() {
    return new T;
}
}  // namespace

eExtenderEntry* FindEngineExtender(std::string_view name) {
    // Static because callers receive a pointer into the table, which has to outlive the call.
    static eExtenderEntry entries[] = {
        {"zones", &Make<eZones>},
        {"volumes", &Make<eVolumes>},
        {"structure", &Make<xLinkage::ePlacer>},
        {"texmodder", &Make<eTexModder>},
        {"physics", &Make<xPhysics::eSimulator>},
    };
    for (eExtenderEntry& entry : entries) {
        if (SameIgnoringCase(entry.Name(), name)) return &entry;
    }
    return nullptr;
}

}  // namespace xEntity
