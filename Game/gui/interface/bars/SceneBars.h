#pragma once
// The scene extender "zq_unit_bars": a health bar and a mana bar over every unit and building,
// made from the interface templates "TMP_INGAME_HEALTHBAR" and "TMP_INGAME_MANABAR" as children of
// the main game window, placed every quant above the entity's screen position, scaled with the
// camera distance and coloured by the entity's relation to the player ("ZQ_BAR_HEALTH_PLAYER",
// "_ALLY", "_ENEMY", "_NEUTRAL").
//
// In the view mode "all" every entity may show its bars; in "cursor" only the entity under the
// cursor. The selected entity shows its bars in either mode; the fog of war hides them, and a unit
// inside a building has none until it leaves. A video suspends them all (7200072) until it ends
// (7200073); those two subscriptions outlive Destroy and go with the extender.
//
// Display only: the bars change nothing of the game. Tunables: "zqHpBarScaleEnable" (true),
// "zqHpBarScaleMin" (0.5), "zqHpBarScaleMax" (4.0), "zqHpBarBuildScaleStd" (4.0),
// "zqHpBarVOffset" (0.0), "zqHpBarsMode" ("all").
#include <memory>
#include <string>
#include <vector>

#include "Game/SaveLoad/OptionValues.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/scene/Extender.h"

namespace GUI {
class BaseComponent;
}
namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class SceneBars : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "zq_unit_bars";
    static constexpr const char* HEALTH_TEMPLATE = "TMP_INGAME_HEALTHBAR";
    static constexpr const char* MANA_TEMPLATE = "TMP_INGAME_MANABAR";
    static constexpr const char* HEALTH_PROGRESS = "obj_health_prog";
    static constexpr const char* MANA_PROGRESS = "obj_mana_prog";
    static constexpr int KIND_UNIT = 0;
    static constexpr int KIND_BUILDING = 1;
    static constexpr size_t ENTRIES_RESERVE = 256;

    struct Entry {
        eSoftLink<xEntity::eEntity> entity;
        GUI::BaseComponent* healthBar = nullptr;
        int kind = KIND_UNIT;
        float healthBarWidth = 0.0f;
        bool shown = true;
        bool allowedByMode = false;
        bool forced = false;
        GUI::BaseComponent* manaBar = nullptr;
        float manaBarWidth = 0.0f;
        bool active = true;
    };

    SceneBars();
    ~SceneBars() override;

    // The current scene's extender, or null.
    static SceneBars* Get();

    void Init() override;
    void Destroy() override;
    void Quant(unsigned) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    void Paint() override {}
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

    void SetMode(HealthBarsViewMode mode);
    HealthBarsViewMode GetMode() const { return m_mode; }
    // "all" or "cursor" (the option's "over_cursors" too); another name only writes a console line.
    void ApplyModeName(const std::string& name);

    // Every entity's bars in the order: the kingdoms' units from the last kingdom to the first,
    // then the buildings.
    void Rebuild();
    // Recolours the entity's entry, or makes one (a null entity drops the first entry whose entity
    // is gone).
    void AddOrRefresh(xEntity::eEntity* entity, int kind);
    void RemoveEntry(const xEntity::eEntity* entity);
    // Places and fills every entry's bars while the main game window is on the stack: when forced,
    // or while it is the top window.
    void UpdateAll(bool force);
    void UpdateEntry(Entry& entry, const xEntity::eEntity* selected);
    void Suspend();
    void Resume();

    Entry* FindEntry(const xEntity::eEntity* entity) const;
    const std::vector<std::unique_ptr<Entry>>& GetEntries() const { return m_entries; }
    bool IsEnabled() const { return m_enabled; }

    // The bar tunables, each local to this player.
    static void RegisterTunables();

private:
    enum Which { ALLOWED_BY_MODE, SHOWN };
    void SubscribeHover(bool on);
    void SetAllowedByMode(bool value);
    void SetVisibility(Entry& entry, bool value, Which which);
    void Recolour(Entry& entry);
    void DeleteEntries();
    GUI::BaseComponent* CreateBar(const xEntity::eEntity* entity, bool health, float& width);

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_enabled = true;
    bool m_updateNextQuant = false;
    HealthBarsViewMode m_mode = HBVM_ALL;
};

}  // namespace Game::Ui
