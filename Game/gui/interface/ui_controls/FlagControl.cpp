#include "Game/gui/interface/ui_controls/FlagControl.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Game::Ui {

namespace {

constexpr float NEAR_SQUARED = 0.0001f;

bool SameMarker(const std::pair<KingdomDescriptor, int>& marker, const KingdomDescriptor& kingdom, int kind) {
    return marker.first.GetName() == kingdom.GetName() && marker.second == kind;
}

}  // namespace

FlagControl::FlagControl() { SetHandler(EV_SCENE_CLOSED, true); }

FlagControl::~FlagControl() { SetHandler(EV_SCENE_CLOSED, false); }

FlagControl* FlagControl::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetFlagControl() : nullptr;
}

void FlagControl::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SCENE_CLOSED) Clear();
}

void FlagControl::Clear() {
    for (Pending& pending : m_pending) DeleteEntity(pending.preview.Get());
    m_pending.clear();
}

FlagControl::Pending* FlagControl::FindTarget(uint16_t target) {
    for (Pending& pending : m_pending)
        if (pending.target == target) return &pending;
    return nullptr;
}

void FlagControl::AddPendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) {
    xEntity::eEntity* preview = Flags::CreatePendingFlagEntity(kingdom, position, kind);
    if (!preview) return;
    Pending pending;
    pending.preview = preview;
    pending.position = position;
    pending.markers.emplace_back(kingdom, kind);
    m_pending.push_back(std::move(pending));
}

void FlagControl::AddPendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) {
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(target));
    if (!entity) return;
    Pending* pending = FindTarget(target);
    if (pending) {
        if (Flags::FlagView* view = pending->preview.Get() ? Flags::GetFlagView(pending->preview.Get()) : Flags::FindFlagView(entity))
            view->AddEmote(kingdom, kind);
        pending->markers.emplace_back(kingdom, kind);
        return;
    }
    Pending added;
    added.target = target;
    if (Flags::FlagView* own = Flags::FindFlagView(entity)) {
        own->AddEmote(kingdom, kind);
    } else {
        added.preview = Flags::AttachPendingFlagView(kingdom, entity, kind);
        if (!added.preview.Get()) return;
    }
    added.markers.emplace_back(kingdom, kind);
    m_pending.push_back(std::move(added));
}

void FlagControl::RemovePendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) {
    for (Pending& pending : m_pending) {
        if (pending.target != 0xFFFF || (pending.position - position).SqrLength() >= NEAR_SQUARED) continue;
        auto found = std::find_if(pending.markers.begin(), pending.markers.end(),
                                  [&](const auto& marker) { return SameMarker(marker, kingdom, kind); });
        if (found == pending.markers.end()) continue;
        pending.markers.erase(found);
        if (Flags::FlagView* view = Flags::GetFlagView(pending.preview.Get())) view->RemoveEmote(kingdom, kind);
        break;
    }
    DropEmpty();
}

void FlagControl::RemovePendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) {
    Pending* pending = FindTarget(target);
    if (!pending) return;
    auto found = std::find_if(pending->markers.begin(), pending->markers.end(),
                              [&](const auto& marker) { return SameMarker(marker, kingdom, kind); });
    if (found == pending->markers.end()) return;
    pending->markers.erase(found);
    xEntity::eEntity* shown = pending->preview.Get() ? pending->preview.Get() : xEntity::Find(eEntityObjectId(target));
    if (Flags::FlagView* view = Flags::FindFlagView(shown)) view->RemoveEmote(kingdom, kind);
    DropEmpty();
}

void FlagControl::TransferPendingFlag(uint16_t target) {
    Pending* pending = FindTarget(target);
    if (!pending || !pending->preview.Get()) return;
    xEntity::eEntity* preview = pending->preview.Get();
    // The preview must go first, or the target's own view would be the preview's.
    const auto markers = pending->markers;
    if (Flags::FlagView* previewView = Flags::GetFlagView(preview))
        for (const auto& [kingdom, kind] : markers) previewView->RemoveEmote(kingdom, kind);
    UnlinkEntity(preview);
    DeleteEntity(preview);
    pending->markers.clear();
    DropEmpty();
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(target));
    if (Flags::FlagView* own = Flags::FindFlagView(entity))
        for (const auto& [kingdom, kind] : markers) own->AddEmote(kingdom, kind);
}

void FlagControl::DropEmpty() {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!it->markers.empty()) {
            ++it;
            continue;
        }
        if (xEntity::eEntity* preview = it->preview.Get()) {
            UnlinkEntity(preview);
            DeleteEntity(preview);
        }
        it = m_pending.erase(it);
    }
}

xEntity::eEntity* FlagControl::FindPendingFlagEntity(uint16_t id) const {
    for (const Pending& pending : m_pending)
        if (xEntity::eEntity* preview = pending.preview.Get(); preview && preview->ActorId() == id) return preview;
    return nullptr;
}

int FlagControl::PendingCount(const KingdomDescriptor& kingdom) const {
    int count = 0;
    for (const Pending& pending : m_pending)
        for (const auto& marker : pending.markers)
            if (marker.first.GetName() == kingdom.GetName()) ++count;
    return count;
}

}  // namespace Game::Ui
