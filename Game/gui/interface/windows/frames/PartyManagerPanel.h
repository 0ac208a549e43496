#pragma once
// The party manager panel, where the player forms a party at a gathering building. One for the
// process; so far it only closes and takes the main window's periodic step.
namespace Game::Ui {

class PartyManagerPanel {
public:
    static PartyManagerPanel& Instance() {
        static PartyManagerPanel panel;
        return panel;
    }

    void Close() {}
    void Update() {}
};

}  // namespace Game::Ui
