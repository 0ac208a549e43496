/*
 * Keeps a set of tags on an entity and answers membership questions about it. The editor page and
 * its script functions work on the same set that Load extends, Store writes and MakeInstance
 * replaces. Separate from it is a process-wide list of known names, read from a file on first
 * request; AddClass does not consult it, so an entity can carry a tag the list lacks.
 */
#include "Game/EntityExtenders/EntityClasses.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/Debug.h"
#include "engine/dda/Value.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {
namespace {

struct KnownClassNames {
    std::vector<eTag> tags;
    // Kept apart from the tags so that a file yielding no names is not read again on each request.
    bool loaded = false;
};

KnownClassNames& Known() {
    static KnownClassNames known;
    return known;
}

void ReadKnownClassNames(std::vector<eTag>& tags) {
    xIo::xSdl::eReader reader(EntityClasses::CLASS_NAMES_FILE);
    try {
        reader.Check(4);
        while (!reader.End()) tags.emplace_back(reader.GetString());
        reader.SkipBlock(false);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error(EntityClasses::CLASS_NAMES_FILE, error.Line(), error.what());
    }
}

}  // namespace

bool EntityClasses::EntityHasClass(const xEntity::eEntity* entity, const eTag& tag) {
    const EntityClasses* classes = FindExtender<EntityClasses>(entity);
    return classes && classes->HasClass(tag);
}

bool EntityClasses::BuildingHasClass(const xEntity::eEntity* entity, EntityClass entityClass) {
    return HasExtenderSlot<Building>(entity) && EntityHasClass(entity, entityClass);
}

const std::vector<eTag>& EntityClasses::GetAllClassTags() {
    KnownClassNames& known = Known();
    if (!known.loaded) {
        ReadKnownClassNames(known.tags);
        // Reached after a reported format error too, so the fault is reported once and the partial
        // list stays in use.
        known.loaded = true;
    }
    return known.tags;
}

void EntityClasses::GetClassNamesList(std::vector<string>& names) {
    const std::vector<eTag>& tags = GetAllClassTags();
    names.reserve(names.size() + tags.size());
    for (const eTag& tag : tags) names.push_back(tag.str());
}

void EntityClasses::ResetClassNamesForTests() { Known() = KnownClassNames(); }

void EntityClasses::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // Each tag is shown by name; it has no value of its own.
    const std::set<eTag> shown = m_classes;
    // Walks a copy, so a change to m_classes while a parameter is declared cannot invalidate the
    // loop.
    for (const eTag& tag : shown) {
        string empty;
        // The answer is ignored, so a value sent for a listed tag is not taken.
        Utility::DDAParamString(tag.str(), &empty, xDda::eValueInfo::WithFlag(0, true));
    }
    if (!Utility::DDACloseIfDone()) return;

    if (Utility::DDAFunction function("AddClass", xDda::Type<int>()); function) {
        string name;
        if (Utility::DDAParamString("className", &name)) Utility::DDAReadString(&name);
        // The pop stands first because && stops at the first false: it has to run even when the
        // name is empty or the function is only being listed.
        if (Utility::DDAFunctionPopContext() && !name.empty()) AddClass(eTag(name));
        return;
    }
    if (Utility::DDAFunction function("RemoveClass", xDda::Type<int>()); function) {
        string name;
        if (Utility::DDAParamString("className", &name)) Utility::DDAReadString(&name);
        if (Utility::DDAFunctionPopContext() && !name.empty()) RemoveClass(eTag(name));
        return;
    }
    if (Utility::DDAFunction function("HasClass", xDda::Type<int>()); function) {
        eTag tag;
        if (Utility::DDAParamTag("className", &tag)) Utility::DDAReadTag(&tag);
        if (Utility::DDAFunctionPopContext()) {
            const bool has = HasClass(tag);
            // Packed after the pop, so the answer lands in the call's context. The pointer needs
            // no test, since DDAFunctionPopContext answers true only when a current context
            // exists.
            xDda::eContext::current->value.Pack(&has, xDda::Type<bool>(), 1);
        }
        return;
    }
}

void EntityClasses::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() == xEntity::NC_Attach::Id()) Notify(xEntity::NC_Dda::Id());
}

void EntityClasses::Load(xIo::xSdl::eReader& reader) {
    while (!reader.End()) m_classes.insert(eTag(reader.GetString()));
    // At depth 0 there is no enclosing block to close, so endb is left out.
    if (reader.Depth() > 0) reader.endb();
}

void EntityClasses::Store(xIo::xSdl::eWriter& writer, const eResource*) {
    // The set is ordered, so the output does not depend on the order in which tags were added.
    for (const eTag& tag : m_classes) writer << tag << xIo::xSdl::endl;
}

void EntityClasses::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // Without this return, an object given as its own prototype would clear the very set it is
    // about to copy.
    if (prototype == this) return;
    // Clearing first means that a null prototype, or one of another type, leaves no tags at all.
    m_classes.clear();
    if (const auto* p = dynamic_cast<const EntityClasses*>(prototype)) m_classes = p->m_classes;
}

eResource* EntityClasses::NewObject(unsigned long) const { return new EntityClasses; }

}  // namespace Game
