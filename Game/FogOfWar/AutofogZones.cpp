/*
 * Opens fog when the current player's units enter marked zones. A list of unopened zones, pointing
 * into the zones the base class holds, is filled by Init or by the saved state, and a cursor walks
 * it one zone per step. When a unit is found inside, the step gathers all zones linked to that
 * one, issues an action for each and drops them from the list. Whatever removes a zone must take
 * it off this list too, and the cursor starts over after such changes.
 */
#include "Game/FogOfWar/AutofogZones.h"

#include <algorithm>

#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/FogOfWar/FogOpening.h"
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/Event.h"
#include "engine/geometry/Intersecting.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/Zone.h"

namespace Game {

xScene::eExtender::eIR_Info AutofogZones::static_info;

AutofogZones::AutofogZones() {
    CreatableKinds({"circle"});
    SetHandler(EV_SCENE_READY, true);
    SetHandler(EV_REMOVE_CONCAVE_ZONES, true);
    SetHandler(EV_STATE_RESET, true);
}

AutofogZones* AutofogZones::Get() { return SE_Get<AutofogZones>(static_info); }

void AutofogZones::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_MISSION) Store(writer, nullptr);
    if (place == xScene::PLACE_STATE) {
        writer.begb("not_opened");
        // Only ids are written, since the zones themselves are stored with the mission.
        for (const xHelper::eZone* zone : m_notOpened) writer << zone->Id().str();
        writer.endbl();
    }
}

void AutofogZones::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place == xScene::PLACE_MISSION) {
        Load(reader);
        Init();
        return;
    }
    if (place != xScene::PLACE_STATE) return;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "not_opened") return;
        m_notOpened.clear();
        while (!reader.End()) {
            // Ids are looked up among the zones present now, so the mission's zones must be loaded
            // before the state. An unknown or repeated id is skipped.
            const xHelper::eZone* zone = Find(eTag(reader.GetString()));
            if (zone && std::find(m_notOpened.begin(), m_notOpened.end(), zone) == m_notOpened.end())
                m_notOpened.push_back(zone);
        }
        // Makes a later Init keep this list instead of marking every zone as not opened.
        m_stateLoaded = true;
        m_cursor = 0;
        item.consumed = 1;
    });
}

void AutofogZones::Init() {
    if (!m_stateLoaded) {
        m_notOpened.clear();
        for (const xHelper::eZone* zone : Zones())
            if (zone) m_notOpened.push_back(zone);
    }
    m_cursor = 0;
}

void AutofogZones::Destroy() {
    // These pointers do not own the zones, so they go before Clear drops what they point to.
    m_notOpened.clear();
    Clear();
}

void AutofogZones::RemoveConcave() {
    RemoveConcaveZones(*this, [this](const xHelper::eZone* zone) {
        // A deleted zone must not be tested again.
        m_notOpened.erase(std::remove(m_notOpened.begin(), m_notOpened.end(), zone), m_notOpened.end());
    });
    m_cursor = 0;
}

void AutofogZones::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_REMOVE_CONCAVE_ZONES:
            RemoveConcave();
            break;
        case EV_STATE_RESET:
            // Only a reset with the value 0 starts the list over; other values, or an event
            // without the data, change nothing.
            if (const auto* value = event.DataAs<xScene::eIntEventData>(); value && value->value == 0) Init();
            break;
        default:
            break;  // the zones stand where they were placed
    }
}

void AutofogZones::Quant(unsigned) {
    if (m_notOpened.empty() || !xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    // The list may have shrunk since the last step, so the cursor is checked before it is used.
    if (m_cursor >= m_notOpened.size()) m_cursor = 0;
    const xHelper::eZone* zone = m_notOpened[m_cursor];
    const KingdomDescriptor* player = CurrentPlayerKingdomOrNull();
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = player && observer ? observer->Units(*player) : nullptr;
    bool inside = false;
    if (units)
        for (xEntity::eEntity* unit : *units)
            if (unit && zone->Inside(unit)) {
                // The loop goes on after the first hit, so each unit inside issues its own action
                // for its kingdom.
                inside = true;
                OpenFogOfWarUserAction action(zone->Id(), GetEntityKingdom(unit));
                ApplyUserAction(action);
            }
    if (!inside) {
        if (++m_cursor >= m_notOpened.size()) m_cursor = 0;
        return;
    }
    std::vector<const xHelper::eZone*> opened{zone};
    // Passes repeat until one adds nothing, because the list's order need not follow the chain.
    // With A opened, A touching B, B touching C and the list A, C, B, the first pass adds B, the
    // second C, and the third ends the loop.
    for (bool added = true; added;) {
        added = false;
        for (const xHelper::eZone* other : m_notOpened) {
            if (std::find(opened.begin(), opened.end(), other) != opened.end()) continue;
            const bool touches = std::any_of(opened.begin(), opened.end(), [&](const xHelper::eZone* z) {
                return xGeometry::Intersecting(*other->Area(), *z->Area());
            });
            if (!touches) continue;
            OpenFogOfWarUserAction action(other->Id(), *player);
            ApplyUserAction(action);
            opened.push_back(other);
            added = true;
        }
    }
    // Removed only now, since the loops above walk this same list.
    std::erase_if(m_notOpened, [&](const xHelper::eZone* z) { return std::find(opened.begin(), opened.end(), z) != opened.end(); });
    m_cursor = 0;
}

}  // namespace Game
