#pragma once
// What the interface shows of this peer's production commands while they travel to every peer:
// the production panel's pending rows (a recruit or an invention asked for and not yet executed),
// the building control's placeholders of buildings being bought, and the main window's upgrade
// button. The production commands reach them through this; the interface implements it and
// installs it with its main game window, so that the trade does not call into the windows.
#include <string>

namespace Game::Ui {

// One row: type 0 recruit, 1 invent, 2 temporary action (-1 fresh).
struct ProductionQueueItem {
    std::string uid;
    std::string image;
    std::string name;
    float price = -1.0f;
    int type = -1;
};

}  // namespace Game::Ui

namespace Game::Trading {

class ProductionView {
public:
    // The production panel's pending rows of a seller building (ProductionPanel).
    virtual void AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name,
                               float price, int type) = 0;
    virtual const Ui::ProductionQueueItem* FindPendingRow(int sellerId, const std::string& uid) const = 0;
    virtual void RemovePendingRow(int sellerId, const std::string& uid, bool executed) = 0;
    virtual void ShowRequestAgain(int sellerId, const std::string& uid) = 0;
    // The building whose production the panel shows (-1 for none), and the panel listed again.
    virtual int GetShownBuildingId() const = 0;
    virtual void RefreshShownProduction() = 0;
    // The building control drops its oldest placeholder of a bought building.
    virtual void PopOldestBuildingPlaceholder() = 0;
    // The main window's upgrade button goes off (an upgrade that could not start).
    virtual void DisableUpgradeButton() = 0;

    // The interface's view while its main game window has been made, else null.
    static ProductionView* Find();
    using Finder = ProductionView* (*)();
    // Installed by the interface; replaces the one before.
    static void SetFinder(Finder finder);

protected:
    ~ProductionView() = default;
};

}  // namespace Game::Trading
