#pragma once
// The base of the two trading editor windows: the scene's shops in three data editors - the list
// of shops, the choice of the selected shop's price list (ShopTypeSelector) and that list's goods.
//
// Layout (320 x 640, a = 580): a group with the editor's title (a high) at y 15; inside it the
// group " Shops " (310 x 0.6 a) at y 27 with the shops tree, the kind editor (30 high) below it,
// and below that the group " Goods " (310 x 0.29 a) with the goods editor.
//
// Selecting in the shops tree (its 265, 267, 4356 and 4358 reach the box as 265), event 13046 and
// becoming visible read the selection: a single shop (not a folder) is found by name and the
// selector takes it and its selected kind; the goods editor shows its price list of that kind.
// With no shop both lower editors show nothing. A changed kind (the kind editor's 4357, heard as
// 266) shows the chosen kind's list. Event 13062 binds again.
#include <string>

#include "Game/EntityTrading/ShopTypeSelector.h"
#include "engine/io/MemoryStream.h"
#include "engine/ui/Box.h"

namespace xUi {
class eDDAEditor;
class Group;
}  // namespace xUi

namespace Game::Trading {

class Shop;
class Shops;
class ShopsVector;

class TradingEditor : public xUi::eBox {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 640;
    static constexpr int CENTRED = 0x10000000;
    static constexpr int NOTIFY_SHOP_SELECTED = 265;
    static constexpr int NOTIFY_KIND_CHANGED = 266;
    static constexpr int EV_BIND = 13062;
    static constexpr int EV_SELECTION = 13046;

    TradingEditor(std::string name, std::string title);
    ~TradingEditor() override;

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    const std::string& EditorTitle() const { return m_title; }
    xUi::eDDAEditor* ShopsEditor() const { return m_shopsEditor; }
    xUi::eDDAEditor* KindEditor() const { return m_kindEditor; }
    xUi::eDDAEditor* GoodsEditor() const { return m_goodsEditor; }
    ShopTypeSelector& Selector() { return m_selector; }
    Shop* SelectedShop() const { return m_selectedShop; }
    ShopsVector* EditedShops() const { return m_shops; }

    // Reads the shops tree's selection (see above).
    void ReadSelection();
    // Binds the editor to the scene's shops (the subclasses take their snapshot first).
    virtual void Bind();

protected:
    // The buttons of the window.
    virtual void AddEditorButtons() = 0;
    bool Bound() const;
    // The snapshot of the scene's shops taken when the editor binds, and the type they had then.
    void TakeSnapshot(Shops& shops);
    void RestoreSnapshot(Shops& shops);
    int RememberedType() const { return m_rememberedType; }
    void CommonBind();

private:
    void ShowSelectedKind();

    std::string m_title;
    xUi::eDDAEditor* m_shopsEditor = nullptr;
    xUi::eDDAEditor* m_kindEditor = nullptr;
    xUi::eDDAEditor* m_goodsEditor = nullptr;
    xUi::Group* m_shopsGroup = nullptr;
    xUi::Group* m_goodsGroup = nullptr;
    ShopTypeSelector m_selector;
    ShopsVector* m_shops = nullptr;
    Shop* m_selectedShop = nullptr;
    xIo::eMemoryStream m_snapshot{256};
    int m_rememberedType = 0;
};

// The global trading editor, "trading editor": edits the game-wide settings. Binding puts the
// shops to the global settings (their type Global, the mission's overrides set aside in the
// snapshot, missing shops made and invalid ones dropped). OK (260) writes the settings to
// "/set/trading/shops.set" in the editor data root (refused in game mode) and closes; Cancel (261)
// drops the edits; both give the shops back the type they had, and a mission its overrides.
class GlobalTradingEditor : public TradingEditor {
public:
    static constexpr const char* NAME = "trading editor";
    GlobalTradingEditor();
    void Bind() override;
    void OnNotify(int code) override;

protected:
    void AddEditorButtons() override;
};

// The mission trading editor, "mission trading editor": every change is a mission override (the
// shops' type Mission while it is open). "Ok" (32) keeps them; "Cancel" (2) brings back the
// global settings and the overrides the mission had; "Reset default" (16) drops every override
// and every building upgrade limitation of the mission.
class MissionTradingEditor : public TradingEditor {
public:
    static constexpr const char* NAME = "mission trading editor";
    static constexpr int NOTIFY_CANCEL_BUTTON = 2;
    static constexpr int NOTIFY_OK_BUTTON = 32;
    static constexpr int NOTIFY_RESET = 16;
    MissionTradingEditor();
    void Bind() override;
    void OnNotify(int code) override;

protected:
    void AddEditorButtons() override;
};

// The two dialog classes and their console commands "zqTradingEditor" and
// "zqMissionTradingEditor" (refused in a multiplayer game), once.
void RegisterTradingEditors();

}  // namespace Game::Trading
