/*
 * Ties an entity to a kingdom and keeps its colour, its relations and its saved state in step with
 * that kingdom. The descriptor and the have-fatherland flag are the shared state: SetFatherland,
 * the kingdom events, loading and instancing write them, while painting and relation queries read
 * them. The owner's notifications subscribe the extender to scene and kingdom events and trigger
 * the first painting. Colours are looked up from the mission's kingdoms at each painting, not
 * stored here.
 */
#include "Game/Nationality/EntityNationality.h"

#include <functional>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/dda/Context.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Placer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Nationality/EntityNationality";
constexpr std::string_view MARKER = "nati_";

bool Marked(const string& name) { return name.find(MARKER) != string::npos; }

void PaintBones(xBone::eBone* bone, eRGBAColor color) {
    if (!bone) return;
    // A match does not end the descent: marked bones below a marked or an unmarked one are
    // coloured too.
    if (Marked(bone->Name().str())) bone->Color(color);
    for (xBone::eBone* child : bone->Children()) PaintBones(child, color);
}

void Paint(xEntity::eEntity* entity, eRGBAColor color) {
    if (!entity) return;
    if (Marked(xEntity::Name(entity))) {
        xBone::eBone::Color(entity->Skeleton(), color);
        return;
    }
    PaintBones(entity->RootBone(), color);
}

}  // namespace

// Only the removal event is subscribed from construction; the game mode and colour events wait for
// the spawn notification.
EntityNationality::EntityNationality() { SetHandler(Kingdoms::EV_KINGDOM_REMOVED, true); }

EntityNationality* EntityNationality::Find(const xEntity::eEntity* entity) { return xEntity::Extender<EntityNationality>(entity); }

void EntityNationality::SetFatherland(const KingdomDescriptor& fatherland) {
    if (fatherland.GetName() == m_fatherland.GetName()) return;
    // Copied before the member is overwritten, because the notifications and the event all need
    // the previous kingdom. The event gets pointers to this local and to the member, so a receiver
    // that needs them later must copy the descriptors.
    const KingdomDescriptor old = m_fatherland;
    m_haveFatherland = true;
    m_fatherland = fatherland;
    xEntity::eEntity* owner = Owner();
    // The member already holds the new kingdom here, so a receiver of the "changing" notification
    // that asks this extender gets the new fatherland and must take the old one from the
    // notification.
    FatherlandChangeNotify(NC_FATHERLAND_CHANGING, old, m_fatherland).Send(owner);
    UpdateColor();
    FatherlandChangeNotify(NC_FATHERLAND_CHANGED, old, m_fatherland).Send(owner);
    eEvent(EV_FATHERLAND_CHANGED, new FatherlandChangedEventData(owner, &old, &m_fatherland)).Send();
}

int EntityNationality::GetRelation(const EntityNationality& other) const {
    return Diplomacy::GetRelation(m_fatherland, other.m_fatherland).value;
}

bool EntityNationality::IsRelationWith(const EntityNationality& nationality, const xEntity::eEntity* entity, int relation) {
    const EntityNationality* other = Find(entity);
    // A missing extender or fatherland answers false for every relation, neutral included: asking
    // for relation 0 about an entity without a kingdom gives false.
    if (!other || !other->m_haveFatherland) return false;
    return nationality.GetRelation(*other) == relation;
}

// The diplomacy's relation of two entities reads their nationalities, so it is defined here, above
// the relations it looks up.
bool Diplomacy::Diplomacy::IsRelationBetween(const xEntity::eEntity* a, const xEntity::eEntity* b, int relation) {
    // The first entity's fatherland is checked here because IsRelationWith checks only the second
    // one's; an empty descriptor would otherwise reach the diplomacy lookup, which throws for a
    // kingdom it does not hold.
    const EntityNationality* first = EntityNationality::Find(a);
    if (!first || !first->HasFatherland()) return false;
    return EntityNationality::IsRelationWith(*first, b, relation);
}

bool EntityNationality::KingdomColor(uint32_t& color) const {
    // On each false return the output colour is left untouched, so callers must test the result
    // before painting.
    if (!m_haveFatherland) return false;
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(m_fatherland) : nullptr;
    if (!kingdom) return false;
    color = kingdom->GetColor();
    return true;
}

void EntityNationality::UpdateColor() {
    uint32_t color = 0;
    if (!KingdomColor(color)) return;
    xEntity::eEntity* owner = Owner();
    // A structure is drawn by its pieces: they carry the banners, not the structure itself.
    if (!xEntity::IsStructure(owner)) {
        Paint(owner, color);
        return;
    }
    for (xEntity::eEntity* piece : xEntity::Placer(owner)->PlacedEntities()) Paint(piece, color);
}

void EntityNationality::PaintEntity(xEntity::eEntity* entity) {
    uint32_t color = 0;
    if (KingdomColor(color)) Paint(entity, color);
}

void EntityNationality::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        // Attaching raises the spawn, DDA, recolour and quant notifications in turn, so the
        // handlers get set and the colour applied without waiting for the owner to send them.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(NC_RECOLOR);
            Notify(xEntity::NC_Quant::ID);
            break;
        case xEntity::NC_Spawn::ID:
            SetHandler(Kingdoms::EV_KINGDOM_REMOVED, true);
            SetHandler(xScene::evGameModeSet, true);
            SetHandler(Kingdom::EV_COLOR_SET, true);
            break;
        case xEntity::NC_Quant::ID:
            // The colour is applied once, on the first quant in the scene. Switching the quant
            // off recomputes the owner's quant usage.
            UpdateColor();
            NotifyEnable(xEntity::NC_Quant::ID, false);
            QuantUse(false);
            break;
        case NC_RECOLOR: UpdateColor(); break;
        default: break;
    }
}

void EntityNationality::HandleEvent(const eEvent& event) {
    xEntity::eEntity* owner = Owner();
    // A definition's own extender belongs to no mission; a deleted entity is gone.
    if (!owner || owner->Raw() || owner->Deleted()) return;
    if (event.Id() == xScene::evGameModeSet) {
        // This event is dealt with before the data is read as kingdom data, which only the events
        // further down need. An entity with a fatherland has nothing to do here.
        if (m_haveFatherland) return;
        xConsole::eWriter(xConsole::MODE_ERROR) << "Entity " << xEntity::Name(owner) << " "
                                                << static_cast<unsigned>(owner->Id().Value()) << "don't have nationality"
                                                << xConsole::endl;
        xEntity::Delete(owner, 0);
        return;
    }
    const auto* data = event.DataAs<KingdomEventData>();
    // Kingdom events reach the nationalities of all kingdoms, so each one filters by name: when
    // "k2" is removed, an entity of "k1" returns here unchanged.
    if (!data || !m_haveFatherland || data->descriptor.GetName() != m_fatherland.GetName()) return;
    if (event.Id() == Kingdoms::EV_KINGDOM_REMOVED) {
        // Sent before the members are cleared, so receivers can still read the fatherland from
        // this extender. No repainting follows, as there is no longer a kingdom to take a colour
        // from.
        FatherlandRemovedNotify(data->descriptor).Send(owner);
        m_haveFatherland = false;
        m_fatherland = KingdomDescriptor();
    } else if (event.Id() == Kingdom::EV_COLOR_SET) {
        UpdateColor();
    }
}

void EntityNationality::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("SetNationality", xDda::Type<void>()); function) {
        string name;
        xDda::eValueInfo info = xDda::eValueInfo::Default();
        info.browse = &GetKingdoms;
        if (Utility::DDAParamString("Kingdom name", &name, info)) Utility::DDAReadString(&name);
        // The parameter is read while the function's context is still open; nothing is changed
        // unless closing that context returns true.
        if (!Utility::DDAFunctionPopContext()) return;
        const Kingdoms* kingdoms = Kingdoms::Get();
        // The name is looked up first, so a mistyped kingdom gives a warning and leaves the
        // present fatherland in place.
        if (kingdoms && kingdoms->FindKingdomByName(name))
            SetFatherland(KingdomDescriptor(eTag(name), false));
        else
            xDebug::Warning(0, SOURCE, 110, "Can't find Kingdom " + name);
        return;
    }
    if (Utility::DDAFunction function("GetNationality", xDda::Type<string>()); function) {
        // The value is set only after the function's context is popped, so it lands in the context
        // that is current by then.
        if (Utility::DDAFunctionPopContext()) xDda::eContext::current->value.Set(m_fatherland.GetName().str());
        return;
    }
}

void EntityNationality::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("fatherland");
    m_fatherland.Save(writer);
    writer.endbl();
    writer["havefatherland"] << m_haveFatherland << xIo::xSdl::endl;
}

void EntityNationality::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // A member is written only when its key is accepted, so a key absent from the saved block
    // leaves the value already held, such as one copied from the prototype.
    if (cursor.Accept("fatherland"))
        m_fatherland.Load(it.reader);
    else if (cursor.Accept("havefatherland"))
        it.reader >> m_haveFatherland;
    xEntity::eExtender::LoadIt(it);
}

void EntityNationality::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // The members are copied directly instead of through SetFatherland, so making an instance
    // sends no change notifications and paints nothing; the first quant does the painting. A null
    // prototype or one of another type leaves the members as they were.
    if (const auto* source = dynamic_cast<const EntityNationality*>(prototype)) {
        m_fatherland = source->m_fatherland;
        m_haveFatherland = source->m_haveFatherland;
    }
}

}  // namespace Game
