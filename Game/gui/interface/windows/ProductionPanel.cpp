/*
 * Shows the production of one building in the main game window. For most buildings it joins three
 * sources: the requests held by ProductionManager, rows kept here as pending, and uids kept here
 * as hidden, both stored per seller. The request events lead through HandleEvent to Refresh, which
 * rebuilds the progress display and the list from them. A caravan post has no queue here and shows
 * the wait for its next crowd instead, refreshed on frame events. Orders from the player leave as
 * user actions and do not change the panel's own rows.
 */
#include "Game/gui/interface/windows/ProductionPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/net/ApplyUserAction.h"

namespace Game::Ui {

namespace {

// These controls are switched together by ShowProductLine; the caravan countdown hides them and
// SetVisible brings them back.
constexpr const char* kProductLine[] = {"prodline", "panel_img_product", "PANEL18", "PANEL19", "PANEL20", "PANEL21"};
// Compared with ProductionOrderRequest::GetType(), so the three numbers must stay equal to the
// values it returns.
constexpr int TYPE_RECRUIT = 0;
constexpr int TYPE_INVENT = 1;
constexpr int TYPE_TMPACTION = 2;

const char* PanelWindowName() { return MainGameWindow::kWindowName; }

// How far the spawner's wait for its next crowd has gone, 0..100, measured against the shortest
// crowd period; 0 while no crowd is planned or the period is next to nothing.
int CaravanPercent(const EntitySpawner& spawner) {
    // With 3000 ms left and a shortest period of 12 s: left is 3.0, 1 - 3 / 12 = 0.75, and the
    // result is 75.
    const uint32_t due = spawner.GetCrowdTimer();
    const float period = spawner.GetCrowdPeriodMin();
    // The negated comparison also catches a period that is not a number, so the division below has
    // a usable divisor.
    if (due == 0 || !(std::fabs(period) >= 0.00001f)) return 0;
    // The difference is taken unsigned and then read as signed, so it stays right when the clock
    // wraps around and turns negative once the crowd is overdue.
    const double left = static_cast<double>(static_cast<int32_t>(due - eQuantImpl::current)) * 0.001;
    const double value = (1.0 - left / period) * 100.0;
    // A wait longer than the shortest period gives a negative value, which shows as 0. An overdue
    // crowd goes past 100 and is held there.
    if (!(value > 0.0)) return 0;
    if (value >= 100.0) return 100;
    return static_cast<int>(value);
}

// A recruit of the hero type "knight" gets "IMG_KNIGHT". A recruit without a type name falls
// through to the image derived from the commodity tag, like the other types.
std::string RequestImage(const ProductionOrderRequest& request) {
    if (request.GetType() == TYPE_RECRUIT) {
        std::string unit = request.GetHeroTypeName();
        if (!unit.empty()) {
            StdLib::ToUpper(unit);
            return "IMG_" + unit;
        }
    }
    return GetButtonNameFromControl(request.GetCommodityTag().str());
}

ProductionQueueItem MakeRow(const ProductionOrderRequest& request) {
    ProductionQueueItem row;
    row.uid = request.GetUid();
    row.image = RequestImage(request);
    // The name stays empty for the other types; names serve to find an invention that is already
    // queued.
    if (request.GetType() == TYPE_INVENT) row.name = request.GetInventionName();
    row.price = request.GetPrice();
    row.type = request.GetType();
    return row;
}

// Progress is used as a percentage without scaling, and the cast rounds down: 99.9 shows as 99.
int ProgressPercent(const ProductionOrderRequest& request) { return static_cast<int>(request.GetProgress()); }

}  // namespace

// The frame event is left out here, because SetBuilding switches it on for caravan posts and off
// for other buildings.
ProductionPanel::ProductionPanel(BasicWindow* owner) : m_owner(owner) {
    for (int id : {ProductionManager::EV_REQUEST_ADDED, ProductionManager::EV_REQUEST_FINISHED, ProductionManager::EV_REQUEST_DELETED,
                   EV_BUILDING_REMOVED, EV_SCENE_CLOSED})
        SetHandler(id, true);
}

ProductionPanel::~ProductionPanel() {
    m_pendingRows.clear();
    m_hiddenUids.clear();
    m_building.Release();
}

// Gives -1 when no building is linked; RequestDelete uses that as its sign to do nothing.
int ProductionPanel::LinkedId() const {
    const xEntity::eEntity* building = m_building.Get();
    return building ? building->ActorId() : -1;
}

int ProductionPanel::GetShownBuildingId() const { return LinkedId(); }

// Null and the building already shown are ignored, so this cannot be used to empty the panel;
// Release does that. The mode is chosen here once and kept until another building is set.
void ProductionPanel::SetBuilding(xEntity::eEntity* building) {
    if (!building || building == m_building.Get()) return;
    m_building = building;
    if (IsCaravanPost(building)) {
        // The countdown moves without any request event, so it needs a refresh on each frame.
        SetHandler(EV_FRAME, true);
        m_mode = 1;
        // The list wrap is built for the effect of its constructor alone. Refresh returns before
        // FillList in this mode and does not touch the list.
        ControlsListWrap(PanelWindowName(), kListName, true);
    } else {
        SetHandler(EV_FRAME, false);
        m_mode = 0;
    }
    Refresh();
}

// Hides the panel and drops the link. The pending rows and hidden uids stay, so they are still
// there when the building is selected again.
void ProductionPanel::Release() {
    SetVisible(false);
    m_building.Set(nullptr);
    m_current = nullptr;
}

// Looks the queue up in the manager. Without a manager the queue is null, and the pending rows
// alone make up the display.
void ProductionPanel::Refresh() {
    if (!m_building.Get()) return;
    const ProductionManager* production = ProductionManager::Get();
    Refresh(production ? production->FindRequestsOfSeller(LinkedId()) : nullptr);
}

// Takes the queue from the manager or from an event. The rows are the requests, then the pending
// ones, less the hidden uids: with requests A and B, C pending and B hidden, A and C remain, and
// the list gets C. No row left means the panel is hidden.
template <class Queue>
void ProductionPanel::Refresh(const Queue* requests) {
    if (!m_building.Get()) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // Dropped before each rebuild, since it is a bare pointer into a queue that may have changed;
    // ShowCurrent sets it again.
    m_current = nullptr;
    // Must come after SetVisible(true), which turns the product line on; the countdown then turns
    // it off.
    if (m_mode == 1) {
        ShowCaravanCountdown();
        return;
    }
    const int id = LinkedId();
    std::vector<ProductionQueueItem> rows;
    if (requests)
        for (const auto& request : *requests)
            if (request) rows.push_back(MakeRow(*request));
    if (const auto pending = m_pendingRows.find(id); pending != m_pendingRows.end())
        rows.insert(rows.end(), pending->second.begin(), pending->second.end());
    if (const auto hidden = m_hiddenUids.find(id); hidden != m_hiddenUids.end())
        std::erase_if(rows, [&](const ProductionQueueItem& row) {
            return std::find(hidden->second.begin(), hidden->second.end(), row.uid) != hidden->second.end();
        });
    if (rows.empty()) {
        SetVisible(false);
        return;
    }
    ShowCurrent(requests && !requests->empty() ? requests->front().get() : nullptr);
    // The first row is left out of the list, and the test for empty rows above makes begin() + 1
    // valid.
    FillList(std::vector<ProductionQueueItem>(rows.begin() + 1, rows.end()));
}

// Without a request the first pending row of the building supplies the picture, with progress 0.
// If there is none either, the controls keep what they show.
void ProductionPanel::ShowCurrent(const ProductionOrderRequest* request) {
    if (request) {
        m_current = request;
        GUI::AutoChangeProperty(PanelWindowName())
            .SetString("img_product", RequestImage(*request))
            .SetInt("bar_production_value", ProgressPercent(*request));
        RefreshProgressBar();
        return;
    }
    const auto pending = m_pendingRows.find(LinkedId());
    if (pending == m_pendingRows.end() || pending->second.empty()) return;
    GUI::AutoChangeProperty(PanelWindowName()).SetString("img_product", pending->second.front().image).SetInt("bar_production_value", 0);
}

void ProductionPanel::RefreshProgressBar() {
    if (!m_current) return;
    // The request may have finished since it was shown: it must still be the building's.
    const ProductionManager* production = ProductionManager::Get();
    const ProductionManager::Queue* requests = production ? production->FindRequestsOfSeller(LinkedId()) : nullptr;
    // Addresses are compared before anything is read through m_current, so a pointer to a request
    // that has gone is dropped without being followed.
    if (!requests || std::none_of(requests->begin(), requests->end(), [&](const auto& r) { return r.get() == m_current; })) {
        m_current = nullptr;
        return;
    }
    GUI::AutoChangeProperty(PanelWindowName()).SetInt("bar_production_value", ProgressPercent(*m_current));
}

// Rewrites the list from the first place on and keeps in m_listed exactly the rows that were put
// there.
void ProductionPanel::FillList(const std::vector<ProductionQueueItem>& rows) {
    ControlsListWrap list(PanelWindowName(), kListName, true);
    list.DisableSelection();
    m_listed.clear();
    int index = 0;
    for (const ProductionQueueItem& row : rows) {
        // These rows do not take a place: the index moves on for listed rows only, so the list has
        // no gaps.
        if (row.type == TYPE_TMPACTION) continue;
        // The tag carries the uid, which a double click reads back to ask for the request's
        // deletion.
        GUI::AutoChangeProperty(list, index++).SetString("tag", row.uid).SetString("obj_icon", row.image);
        m_listed.push_back(row);
    }
    list.SortItems(true);
    list.EnableSelection();
}

// Showing also restores the product line, which a caravan countdown may have hidden. Hiding
// changes the panel's own flag and leaves the line alone.
void ProductionPanel::SetVisible(bool visible) {
    if (visible) ShowProductLine(true);
    m_visible = visible;
    GUI::BeginChangePropertiesForWindow(PanelWindowName());
    GUI::ChangeProperty(kPanelName, "visible", visible);
    GUI::EndChangeProperties();
}

void ProductionPanel::ShowProductLine(bool show) {
    GUI::BeginChangePropertiesForWindow(PanelWindowName());
    for (const char* name : kProductLine) GUI::ChangeProperty(name, "visible", show);
    GUI::EndChangeProperties();
}

// A spawner that is missing or switched off since the building was set hides the panel.
void ProductionPanel::ShowCaravanCountdown() {
    const EntitySpawner* spawner = EntitySpawner::FromEntity(m_building.Get());
    if (!spawner || !spawner->IsEnabled()) {
        SetVisible(false);
        return;
    }
    GUI::AutoChangeProperty(PanelWindowName()).SetInt("bar_production_value", CaravanPercent(*spawner));
    ShowProductLine(false);
}

// Counts pending rows plus the manager's requests, less the hidden uids. One pending, four
// requested and two hidden make 3, so a hidden request frees its place before it has left the
// queue. Without a building the answer is false.
bool ProductionPanel::CanAddRequest() const {
    if (!m_building.Get()) return false;
    const int id = LinkedId();
    int count = 0;
    if (const auto pending = m_pendingRows.find(id); pending != m_pendingRows.end()) count += static_cast<int>(pending->second.size());
    const ProductionManager* production = ProductionManager::Get();
    if (const ProductionManager::Queue* requests = production ? production->FindRequestsOfSeller(id) : nullptr)
        count += static_cast<int>(requests->size());
    if (const auto hidden = m_hiddenUids.find(id); hidden != m_hiddenUids.end()) count -= static_cast<int>(hidden->second.size());
    return count < MAX_REQUESTS;
}

// Needs a free place and refuses a name that is already pending or requested, whatever its case. A
// hidden request still blocks its invention as long as the manager holds it.
bool ProductionPanel::CanQueueInvention(const std::string& name) const {
    if (!CanAddRequest()) return false;
    const int id = LinkedId();
    if (const auto pending = m_pendingRows.find(id); pending != m_pendingRows.end())
        for (const ProductionQueueItem& row : pending->second)
            if (StdLib::EqualsIgnoringCase(row.name, name)) return false;
    const ProductionManager* production = ProductionManager::Get();
    if (const ProductionManager::Queue* requests = production ? production->FindRequestsOfSeller(id) : nullptr)
        for (const auto& request : *requests)
            if (request && request->GetType() == TYPE_INVENT && StdLib::EqualsIgnoringCase(request->GetInventionName(), name)) return false;
    return true;
}

// The limits are tested on the linked building, so nothing is added while none is linked. A
// refusal is silent.
void ProductionPanel::AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name, float price,
                                    int type) {
    const bool allowed = type == TYPE_INVENT ? CanQueueInvention(name) : CanAddRequest();
    if (!allowed) return;
    std::vector<ProductionQueueItem>& rows = m_pendingRows[sellerId];
    // A uid that is already pending is not added twice, though the panel is still refreshed.
    if (std::none_of(rows.begin(), rows.end(), [&](const ProductionQueueItem& row) { return row.uid == uid; }))
        rows.push_back({uid, image, name, price, type});
    if (m_building.Get()) Refresh();
}

// The pointer leads into the seller's vector and holds only until that seller's rows change.
const ProductionQueueItem* ProductionPanel::FindPendingRow(int sellerId, const std::string& uid) const {
    const auto rows = m_pendingRows.find(sellerId);
    if (rows == m_pendingRows.end()) return nullptr;
    const auto row = std::find_if(rows->second.begin(), rows->second.end(), [&](const ProductionQueueItem& r) { return r.uid == uid; });
    return row == rows->second.end() ? nullptr : &*row;
}

// Takes the row out of the pending ones in either case. If it was executed, the uid may show again
// as a real request; if not, the uid is hidden, so that a request of that uid in the manager's
// queue stays out of sight.
void ProductionPanel::RemovePendingRow(int sellerId, const std::string& uid, bool executed) {
    std::vector<ProductionQueueItem>& rows = m_pendingRows[sellerId];
    if (const auto row = std::find_if(rows.begin(), rows.end(), [&](const ProductionQueueItem& r) { return r.uid == uid; }); row != rows.end())
        rows.erase(row);
    std::vector<std::string>& hidden = m_hiddenUids[sellerId];
    if (executed)
        std::erase(hidden, uid);
    else if (std::find(hidden.begin(), hidden.end(), uid) == hidden.end())
        hidden.push_back(uid);
    if (m_building.Get()) Refresh();
}

// Takes back the hiding done by RemovePendingRow; the pending row itself does not return.
void ProductionPanel::ShowRequestAgain(int sellerId, const std::string& uid) {
    std::erase(m_hiddenUids[sellerId], uid);
    if (m_building.Get()) Refresh();
}

bool ProductionPanel::IsHidden(int sellerId, const std::string& uid) const {
    const auto hidden = m_hiddenUids.find(sellerId);
    return hidden != m_hiddenUids.end() && std::find(hidden->second.begin(), hidden->second.end(), uid) != hidden->second.end();
}

// Forgets the uid among both the pending and the hidden ones. It looks sellers up with find, so
// unknown ones get no empty entry, and it leaves refreshing to the caller.
void ProductionPanel::DropPendingRow(int sellerId, const std::string& uid) {
    if (const auto rows = m_pendingRows.find(sellerId); rows != m_pendingRows.end()) {
        const auto row = std::find_if(rows->second.begin(), rows->second.end(), [&](const ProductionQueueItem& r) { return r.uid == uid; });
        if (row != rows->second.end()) rows->second.erase(row);
    }
    if (const auto hidden = m_hiddenUids.find(sellerId); hidden != m_hiddenUids.end()) std::erase(hidden->second, uid);
}

// Only sends the user action. The shown rows stay until an event or another refresh changes them.
void ProductionPanel::RequestDelete(const std::string& uid) {
    const int id = LinkedId();
    if (id < 0) return;
    DeleteProductionRequestUserAction action(id, uid);
    ApplyUserAction(action);
}

void ProductionPanel::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_FRAME:
            if (m_building.Get()) Refresh();
            return;
        // Drops the link without changing what is visible.
        case EV_SELECTION_RESET: m_building.Set(nullptr); return;
        case EV_SCENE_CLOSED:
            // Entity ids and uids of the next scene are new: nothing kept may meet them.
            m_pendingRows.clear();
            m_hiddenUids.clear();
            m_current = nullptr;
            return;
        case EV_BUILDING_REMOVED: {
            const auto* data = event.DataAs<BuildingEventData>();
            // The maps are keyed by actor id, so the entity is needed to find the entries; without
            // data, building or entity nothing is erased.
            if (const xEntity::eEntity* owner = data && data->building ? data->building->GetEntity() : nullptr) {
                m_pendingRows.erase(owner->ActorId());
                m_hiddenUids.erase(owner->ActorId());
            }
            return;
        }
        default: break;
    }
    // The request events arrive here; an event without request data is ignored.
    const auto* data = event.DataAs<ProductionRequestEventData>();
    if (!data) return;
    if (data->sellerId == LinkedId() && m_building.Get()) {
        // Draws from the queue that came with the event and does not ask the manager again.
        Refresh(data->queue);
        RefreshDynamicControls(false, true);
    }
    // Done for any seller, not just the linked building. An added request keeps its entries; one
    // that finished or was deleted loses them.
    if (event.Id() != ProductionManager::EV_REQUEST_ADDED) DropPendingRow(data->sellerId, data->uid);
}

// All conditions must hold: a trade post, an enabled spawner, and "caravan" as its single member.
// Testing the size first keeps front() off an empty list.
bool IsCaravanPost(const xEntity::eEntity* entity) {
    if (!EntityClasses::IsTradepost(entity)) return false;
    const EntitySpawner* spawner = EntitySpawner::FromEntity(entity);
    if (!spawner || !spawner->IsEnabled()) return false;
    const auto& members = spawner->GetMembers();
    return members.size() == 1 && members.front() == xEntity::xRaw::eId("caravan");
}

// The action names the building by its actor id, not by pointer. Nothing is returned, so the
// caller does not learn here whether the order was accepted.
void IssueRecruitHero(xEntity::eEntity* building, const eTag& heroClass, uint32_t payerId) {
    if (!building) return;
    RecruitHeroUserAction action(building->ActorId(), heroClass, payerId);
    ApplyUserAction(action);
}

void IssueInvent(xEntity::eEntity* building, const eTag& invention, uint32_t payerId) {
    if (!building) return;
    InventUserAction action(building->ActorId(), invention, payerId);
    ApplyUserAction(action);
}

// Passes the queue flag on unchanged with the order.
void IssueBuyTmpAction(xEntity::eEntity* building, const eTag& commodity, uint32_t payerId, bool queue) {
    if (!building) return;
    BuyTmpActionUserAction action(building->ActorId(), commodity, payerId, queue);
    ApplyUserAction(action);
}

void ProductionListItemDbClickAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                    const GUI::InputEvent*) {
    // Only a double click with the left button asks for a deletion.
    if (!component || !GUI::IsLMBSelection(GetParameters())) return;
    // The window may not exist, and then the click has no effect.
    MainGameWindow* window = MainGameWindow::Existing();
    if (window) window->GetProductionPanel().RequestDelete(component->GetPropertyValue<std::string>("tag"));
}

}  // namespace Game::Ui
