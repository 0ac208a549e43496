/*
 * Keeps a unit's modifiers from definition to play: loading fills the list through the factory,
 * MakeInstance clones it from the prototype for each unit, and attaching points the modifiers at
 * their owner. After that they tick with the game, and CheckAll gathers their votes. The extender
 * owns the modifiers, while they hold only a plain pointer to the entity, which has to be set
 * again whenever the list is copied.
 */
#include "Game/AI/Motivation/MotivationModifierExtender.h"

#include <strings.h>

#include "Game/AI/Motivation/MotivationModifierFactory.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Debug.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

namespace {
constexpr unsigned NC_DIE_AT_ONCE = 73;
constexpr unsigned NC_REVIVED = 74;
constexpr unsigned NC_KILLED = 76;
}  // namespace

MotivationModifierExtender::MotivationModifierExtender() { m_modifiers.reserve(RESERVED); }
MotivationModifierExtender::~MotivationModifierExtender() = default;

MotivationModifierExtender* MotivationModifierExtender::Find(const xEntity::eEntity* entity) {
    return FindExtender<MotivationModifierExtender>(entity);
}

// One refusal decides, and the modifiers after it are not asked. A modifier that doesn't override
// Check refuses by default, so listing one blocks this vote for good.
bool MotivationModifierExtender::CheckAll() const {
    for (const auto& modifier : m_modifiers)
        if (!modifier->Check()) return false;
    return true;
}

MotivationModifier* MotivationModifierExtender::FindLast(const string& name) const {
    for (auto it = m_modifiers.rbegin(); it != m_modifiers.rend(); ++it)
        if (name == (*it)->TypeName()) return it->get();
    return nullptr;
}

void MotivationModifierExtender::SetOwners() {
    for (const auto& modifier : m_modifiers) modifier->SetOwner(Owner());
}

void MotivationModifierExtender::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(NC_KILLED);
            Notify(NC_DIE_AT_ONCE);
            Notify(NC_REVIVED);
            break;
        // Modifiers loaded or cloned before the attachment took whatever Owner() gave then, so all
        // are set again here.
        case xEntity::NC_AfterAttach::ID: SetOwners(); break;
        case NC_DIE_AT_ONCE:
        case NC_KILLED: m_isEntityDead = true; break;
        case NC_REVIVED: m_isEntityDead = false; break;
        case xEntity::NC_Quant::ID:
            // The death flag stops only the ticks. Subscribed events still reach the modifiers of
            // a dead unit, which is why MayPanic tests for life itself.
            if (xScene::eScene::the && xScene::eScene::the->GameMode() && !m_isEntityDead)
                for (const auto& modifier : m_modifiers) modifier->Quant();
            break;
        default: break;
    }
}

void MotivationModifierExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["isentitydie"] << m_isEntityDead << xIo::xSdl::endl;
}

void MotivationModifierExtender::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("isentitydie")) {
        it.reader >> m_isEntityDead;
    } else if (cursor.Accept("motivationmodifiers")) {
        LoadModifiers(it.reader);
    }
    xEntity::eExtender::LoadIt(it);
}

void MotivationModifierExtender::LoadModifiers(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        item.consumed = 1;
        // Names keep the case of their classes; the reader gives them in lower case.
        const MotivationModifierFactory* factory = MotivationModifiers::GetFactory();
        string name = item.Token();
        if (factory)
            for (const string& registered : factory->Names())
                if (strcasecmp(registered.c_str(), name.c_str()) == 0) name = registered;
        // FindLast compares case exactly, so the name has to be corrected first: "healthreflex"
        // would miss an existing HealthReflex and lead to a second one being requested.
        MotivationModifier* modifier = FindLast(name);
        if (!modifier) {
            try {
                m_modifiers.push_back(MotivationModifiers::Create(name));
            } catch (const MotivationModifierFactory::EClassNotFound& error) {
                xDebug::Warning(1, "ai/motivation/MotivationModifierExtender", 120, error.what());
                // Leaves only this entry's handler; the walk goes on with the next one.
                return;
            }
            modifier = m_modifiers.back().get();
            modifier->SetOwner(Owner());
        }
        // An existing modifier is read over, not replaced, so settings the new block leaves out
        // stay as they were.
        modifier->Load(reader);
    });
}

void MotivationModifierExtender::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = Utility::PrototypeAs<MotivationModifierExtender>(prototype);
    // The test against itself matters because the list is cleared below, which would empty the
    // source before it is copied.
    if (!source || source == this) return;
    m_isEntityDead = source->m_isEntityDead;
    m_modifiers.clear();
    for (const auto& modifier : source->m_modifiers) {
        m_modifiers.push_back(modifier->Clone());
        // A clone carries the owner of the modifier it was copied from, so it must be pointed at
        // this extender's entity.
        m_modifiers.back()->SetOwner(Owner());
    }
}

}  // namespace Game::AI
