#pragma once
// The main game window's selection panel over the lords' scene ("red" the player's, "blue" its
// enemy), open in game, with what its views show: "info_castle" (a castle with a home and the
// kingdom's treasury as cash machine), "guild_info" (a guild whose shop recruits "hero_lord"),
// "info_counting_house" (a building with a purse and a daily income of 7.9 gold), "info_chest" (40
// gold), "info_monster_bag" (a monster with an inventory), "info_fear_flag" (a fear flag with its view).
// A view is shown as the main window shows it: the selection record of the entity (its kind set
// when given) handed to ShowSelection.
#include <string>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"

namespace MainGameWindowTest {

class EntityInfoPanelFixture : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterFlags();
        Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
        Game::Diplomacy::Diplomacy::Get()->SetRelation(blue, red, 1);
        const std::string building = R"({"entitynationality"} {"health" {value_new {max 500.0}}} {"home"})";
        Define("info_castle", R"({extenders {"building" {castlecashmachine {base}}} {"entityclasses" "building" "castle"} )" + building + "}");
        Define("guild_info", R"({extenders {"building"} {"entityclasses" "building"} )" + building + "}");
        Define("info_counting_house", R"({extenders {"building" {cashmachine {base}}} {"entityclasses" "building"}
                                    {"treasuresgenerator" {perday "money" 7.9}} )" + building + "}");
        Define("info_chest", R"({extenders {"treasures" {treasurekeeper "money" 40.0}} {"entityclasses" "chest"}})");
        Define("info_monster_bag", R"({extenders {"entitynationality"} {"entityclasses" "unit" "monster"} {"health" {value_new {max 30.0}}}
                                 {"zqinventory"} {"unit"}})");
        Define("info_fear_flag", R"({extenders {"fearflag"} {"flagview"} {"entitynationality"}})");
        ASSERT_TRUE(Window().OpenInGame());
    }

    static Game::Ui::EntityInfoPanel& Panel() { return Window().GetEntityInfoPanel(); }
    // The entity's selection record, of another kind when one is given.
    static Game::Ui::SelectedEntityInfo Selection(xEntity::eEntity* entity, int kind = 0) {
        Game::EntitySelect::SelectionItem item = Game::EntitySelect::MakeItem(entity);
        if (kind) item.type.kind = kind;
        Game::Ui::SelectedEntityInfo selection;
        selection.Set(item);
        return selection;
    }
    static void Show(xEntity::eEntity* entity, int kind = 0, bool changed = true) {
        const Game::Ui::SelectedEntityInfo selection = Selection(entity, kind);
        Panel().ShowSelection(selection, selection.GetKind(), changed);
    }
    // A root property of the window as text, a control's or a list row's property.
    static std::string Text(const char* property) { return ItemText(Window().GetRootComponent(), property); }
    static std::string ControlText(const char* control, const char* property) {
        return ItemText(GUI::Application::Instance().FindComponent("GAME_WINDOW", control), property);
    }
    static std::string RowText(const char* list, int row, const char* property) {
        return ItemText(ListItemAt("GAME_WINDOW", list, row), property);
    }
    static int Rows(const char* list) { return ControlsListWrap("GAME_WINDOW", list, false).GetItemsCount(); }
};

}  // namespace MainGameWindowTest
