#pragma once
// The production panel of the main game window: the queue of recruitments, research and
// temporary actions of the selected building. Beside the production manager's requests it keeps
// the issuing peer's own bookkeeping of the commands still travelling: pending rows (a purchase
// sent, not yet executed) and hidden uids (a cancel sent, not yet executed), per building.
//
//     panel.AddPendingRow(tavernId, uid, "IMG_hero_warrior", "hero_warrior", 100.0f, 0);
//     panel.RemovePendingRow(tavernId, uid, true);   // the command executed
#include <map>
#include <string>
#include <vector>

namespace Game::Ui {

class BasicWindow;

class ProductionPanel {
public:
    // A purchase sent but not executed; type 0 recruit, 1 invent.
    struct PendingRow {
        std::string uid;
        std::string image;
        std::string name;
        float price = 0.0f;
        int type = 0;
    };

    explicit ProductionPanel(BasicWindow* owner) : m_owner(owner) {}

    // Lets go of the building it shows.
    void ReleaseBuilding() { m_shownBuilding = -1; }
    // The progress bar of the request under way.
    void UpdateProgress() {}

    BasicWindow* Owner() const { return m_owner; }

    // The building shown, -1 for none.
    int GetShownBuildingId() const { return m_shownBuilding; }
    void ShowBuilding(int buildingId) { m_shownBuilding = buildingId; }
    // Rebuilds the shown building's list from the production manager (the list is drawn later).
    void Refresh() {}

    // Appends the row unless the building has one of that uid.
    void AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name, float price, int type);
    // The building's row of that uid, or null.
    const PendingRow* FindPendingRow(int sellerId, const std::string& uid) const;
    // Removes the row; executed: the uid is shown again, else it is hidden until ShowRequestAgain.
    void RemovePendingRow(int sellerId, const std::string& uid, bool executed);
    void ShowRequestAgain(int sellerId, const std::string& uid);
    bool IsHidden(int sellerId, const std::string& uid) const;

private:
    BasicWindow* m_owner;
    int m_shownBuilding = -1;
    std::map<int, std::vector<PendingRow>> m_pendingRows;
    std::map<int, std::vector<std::string>> m_hiddenUids;
};

}  // namespace Game::Ui
