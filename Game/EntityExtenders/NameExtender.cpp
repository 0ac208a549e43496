/*
 * Keeps an entity's copy of its unique name in step with the scene's name manager, which decides
 * whether a name may be taken. Loading, copying from a prototype and the editor page all go
 * through SetName, so the stored name changes only after the manager has accepted it or when there
 * is no manager to ask. The shown name runs beside this: its references are loaded or copied, and
 * its text is chosen at spawn or on request.
 */
#include "Game/EntityExtenders/NameExtender.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/NameManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* NAME_EXTENDER_SOURCE = "EntityExtenders/Name";

// The manager the owner's name belongs to: none for a prototype or without a scene.
NameManager* NamesOf(const xEntity::eEntity* owner) { return owner && !owner->Raw() ? NameManager::Get() : nullptr; }

}  // namespace

NameExtender::~NameExtender() {
    if (m_name.empty()) return;
    NameManager* names = NameManager::Get();
    if (!names) return;
    // Only the entry that is still ours (or whose entity is gone) is given back.
    const xEntity::eEntity* holder = names->FindEntityByName(m_name);
    // The empty new name makes Rename erase the entry and enter nothing, so the null entity is
    // never stored.
    if (!holder || holder == Owner()) names->Rename(nullptr, m_name, "");
}

NameExtender* NameExtender::FromEntity(const xEntity::eEntity* entity) { return FindExtender<NameExtender>(entity); }

void NameExtender::SetName(const string& name, bool numbered) {
    NameManager* names = NamesOf(Owner());
    if (!names) {
        m_name = name;
        return;
    }
    // A refusal leaves the old entry in place, so m_name and the manager still agree on both
    // failure paths below.
    if (names->Rename(Owner(), m_name, name)) {
        m_name = name;
        return;
    }
    if (!numbered) {
        xDebug::Warning(0, NAME_EXTENDER_SOURCE, 296, format("Entity with name \"%1%\" already exists!") % name);
        return;
    }
    // With "gate" and "gate_2" held by others the owner becomes "gate_3". An owner already called
    // "gate_2" that asks for "gate" again keeps its name, because Rename accepts an unchanged one.
    for (int number = 2;; ++number) {
        const string candidate = (format("%1%_%2%") % name % number).str();
        if (names->Rename(Owner(), m_name, candidate)) {
            m_name = candidate;
            return;
        }
    }
}

const string& NameExtender::GetLocalizedName(const xEntity::eEntity* entity) {
    if (!entity) return m_locname.localizedName;
    return m_locname.Choose(entity->RawId().Text(), EntityClasses::IsHero(entity));
}

void NameExtender::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::Id()) {
        Notify(xEntity::NC_Dda::Id());
        Notify(xEntity::NC_Spawn::Id());
        return;
    }
    if (notify.Code() != xEntity::NC_Spawn::Id()) return;
    const xEntity::eEntity* owner = Owner();
    // The returned text is dropped: the call is there to have the parts chosen at spawn rather
    // than at first display.
    if (owner && !owner->Raw() && (EntityClasses::IsHero(owner) || owner->RawId().Text() == "tavern")) GetLocalizedName(owner);
}

void NameExtender::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // The edit goes into a copy because SetName hands m_name to Rename as the old name. Edited in
    // place, both names would be equal and the manager would never enter the new one.
    string edited = m_name;
    if (Utility::DDAParamString("name", &edited)) {
        Utility::DDAReadString(&edited);
        SetName(edited, false);
    }
    Utility::DDACloseIfDone();
}

void NameExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const auto* source = dynamic_cast<const NameExtender*>(prototype);
    if (!source || source->m_name != m_name) writer["name"] << m_name << xIo::xSdl::endl;
    xIo::xSdl::eWriter::eBlock block(writer, "locname");
    writer << xIo::xSdl::endl;
    m_locname.Save(writer);
}

void NameExtender::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("name")) {
        string name;
        it.reader >> name;
        // Numbered, so a duplicate in the data still gives the entity a name of its own.
        SetName(name, true);
    } else if (cursor.Accept("locname")) {
        // The shown name is not composed here: the first GetLocalizedName (or the spawn notice)
        // rebuilds the empty references from their ids first, so a renamed lord gets its surname
        // back instead of a name with a dangling blank.
        m_locname.Load(it.reader);
    }
    xEntity::eExtender::LoadIt(it);
}

void NameExtender::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const NameExtender*>(prototype);
    if (source && source != this) {
        // Not numbered: when the manager already holds the definition's name, the new instance is
        // refused with a warning and keeps the name it had.
        SetName(source->m_name, false);
        m_locname = source->m_locname;
    }
}

}  // namespace Game
