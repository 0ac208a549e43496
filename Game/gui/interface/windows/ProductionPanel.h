#pragma once
// The production panel of the main game window: what the selected building is producing - the
// current request with its picture and progress bar ("panel_production", "img_product",
// "bar_production_value") and the queued requests as the list "LIST_production", whose rows a
// double click cancels. Beside the production manager's requests it keeps the issuing peer's own
// bookkeeping of the commands still travelling, per building: pending rows (a purchase sent, not
// yet executed) and hidden uids (a cancel sent, not yet executed), so the list reacts at once.
// At most four requests per building, the current one included; one invention once per building.
// A trading post that sends caravans shows the countdown to its next caravan instead.
//
// Everything here is local to this peer; it changes the game only through the production user
// actions. The bookkeeping is dropped for a building that goes (7000313) and wholly when the scene
// closes (13058: entity ids are given again in the next scene).
//
//     panel.AddPendingRow(tavernId, uid, "IMG_hero_warrior", "hero_warrior", 100.0f, 0);
//     panel.RemovePendingRow(tavernId, uid, true);   // the command executed
#include <map>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/EntityTrading/Management/ProductionView.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class ProductionOrderRequest;
}

namespace Game::Ui {

class BasicWindow;

class ProductionPanel : public eEventable {
public:
    using PendingRow = ProductionQueueItem;
    static constexpr int MAX_REQUESTS = 4;
    static constexpr int EV_FRAME = 7000063;
    static constexpr int EV_SELECTION_RESET = 7000268;
    static constexpr int EV_BUILDING_REMOVED = 7000313;
    static constexpr int EV_SCENE_CLOSED = 13058;
    static constexpr const char* kPanelName = "panel_production";
    static constexpr const char* kListName = "LIST_production";

    explicit ProductionPanel(BasicWindow* owner);
    ~ProductionPanel() override;
    ProductionPanel(const ProductionPanel&) = delete;
    ProductionPanel& operator=(const ProductionPanel&) = delete;

    // Links the building (null or the linked one change nothing) and shows its production.
    void SetBuilding(xEntity::eEntity* building);
    // Hides the panel and lets go of the building.
    void Release();
    void ReleaseBuilding() { Release(); }
    // The linked building's production from the production manager.
    void Refresh();
    // The progress bar of the current request (the main window's periodic update).
    void RefreshProgressBar();
    void UpdateProgress() { RefreshProgressBar(); }
    void ShowProductLine(bool show);

    BasicWindow* Owner() const { return m_owner; }
    xEntity::eEntity* GetBuilding() const { return m_building.Get(); }
    // The linked building's id, -1 for none.
    int GetShownBuildingId() const;
    bool IsVisible() const { return m_visible; }
    int GetMode() const { return m_mode; }
    // The rows last listed (the current request not among them).
    const std::vector<ProductionQueueItem>& ListedRows() const { return m_listed; }

    // Room for one more request at the linked building: its pending rows and requests, less its
    // hidden uids, below four.
    bool CanAddRequest() const;
    // CanAddRequest, and no pending row or invent request of the building has that name (letter
    // case aside).
    bool CanQueueInvention(const std::string& name) const;

    // Appends the row (when the linked building has room for it) unless the building has one of
    // that uid.
    void AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name, float price, int type);
    // The building's row of that uid, or null.
    const ProductionQueueItem* FindPendingRow(int sellerId, const std::string& uid) const;
    // Removes the row; executed: the uid is shown again, else it is hidden until ShowRequestAgain.
    void RemovePendingRow(int sellerId, const std::string& uid, bool executed);
    void ShowRequestAgain(int sellerId, const std::string& uid);
    bool IsHidden(int sellerId, const std::string& uid) const;
    // Cancels the request of that uid at the linked building (DeleteProductionRequestUserAction).
    void RequestDelete(const std::string& uid);

    void HandleEvent(const eEvent& event) override;

private:
    template <class Queue>
    void Refresh(const Queue* requests);
    void DropPendingRow(int sellerId, const std::string& uid);
    void ShowCurrent(const ProductionOrderRequest* request);
    void FillList(const std::vector<ProductionQueueItem>& rows);
    void SetVisible(bool visible);
    void ShowCaravanCountdown();
    int LinkedId() const;

    BasicWindow* m_owner;
    eSoftLink<xEntity::eEntity> m_building;
    const ProductionOrderRequest* m_current = nullptr;
    bool m_visible = false;
    int m_mode = 0;
    std::map<int, std::vector<ProductionQueueItem>> m_pendingRows;
    std::map<int, std::vector<std::string>> m_hiddenUids;
    std::vector<ProductionQueueItem> m_listed;
};

// A trading post with an enabled entity spawner that spawns only caravans.
bool IsCaravanPost(const xEntity::eEntity* entity);

// The player's production commands, each applied through Game::ApplyUserAction.
void IssueRecruitHero(xEntity::eEntity* building, const eTag& heroClass, uint32_t payerId);
void IssueInvent(xEntity::eEntity* building, const eTag& invention, uint32_t payerId);
void IssueBuyTmpAction(xEntity::eEntity* building, const eTag& commodity, uint32_t payerId, bool queue);

// "ProductionListItemDbClickAction": a left double click on a row of "LIST_production" cancels
// its request.
class ProductionListItemDbClickAction : public GUI::Action {
public:
    static constexpr const char* kName = "ProductionListItemDbClickAction";
    ProductionListItemDbClickAction() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;
};

}  // namespace Game::Ui
