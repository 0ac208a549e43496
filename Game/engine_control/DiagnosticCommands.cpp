/*
 * Carries out the diagnostic console commands, one Execute for each. Every Execute calls SetErr on
 * the result first and returns 0 on every path, so a command shows its outcome through console
 * text, an event or the subsystem it calls. Commands with arguments convert them next and stop
 * before any effect when a conversion fails. Two things outlive a single command: the AI debug
 * switch, and the wand that zqBeginCastSpell and zqEndCastSpell share through ConsoleWand().
 */
#include "Game/engine_control/DiagnosticCommands.h"

#include <cmath>
#include <exception>
#include <memory>

#include "Game/CameraControl/CameraEvents.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityAction.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/InventoryItems/Bottle/Bottle.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/Magic/Wand.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/engine_control/KingdomEventData.h"
#include "Game/gui/interface/bars/SceneBars.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/video/Video.h"
#include "StdLibrary/Std/MemoryReport.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Opacity.h"
#include "engine/geometry/Matrix34.h"
#include "engine/io/Name.h"
#include "engine/io/Select.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Lod.h"
#include "engine/scene/Fog.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// Starts off and changes only through zqaiShowDebugInfo, so it keeps its value from scene to
// scene. Code outside this file reads it through AiShowDebugInfo().
bool aiShowDebugInfo = false;

// The wand "zqBeginCastSpell" keeps until "zqEndCastSpell", the next "zqBeginCastSpell" or the
// end of the scene: every live wand is aimed each quant through its caster, a player of the
// scene, so it must not outlive it. A wand whose player went first (Wand::Orphaned) is deleted
// without it.
class eConsoleWand : public eEventable {
public:
    eConsoleWand() { SetHandler(xScene::EV_SCENE_CLOSING, true); }
    // The event is not examined because the constructor subscribes to one kind only. A second
    // subscription would need a test here, or it would drop the wand too.
    void HandleEvent(const eEvent&) override { Release(); }
    // Gives the wand up by the route its state allows: the caster is asked for only after
    // Orphaned() has said no. Clearing the pointer makes a repeated call harmless, for example
    // when the scene closes and zqEndCastSpell follows.
    void Release() {
        if (!m_wand) return;
        if (m_wand->Orphaned())
            delete m_wand;
        else
            m_wand->Caster().DestroyWand(m_wand);
        m_wand = nullptr;
    }
    // The old wand goes before the new one is requested, so at most one is held. If CreateWand
    // returns null, the old wand is gone all the same and Held() is false.
    void Take(Game::Player& player, eTag spell) {
        Release();
        m_wand = player.CreateWand(spell);
    }
    bool Held() const { return m_wand != nullptr; }

private:
    Game::Magic::Wand* m_wand = nullptr;
};

// The holder is made at the first call, from zqBeginCastSpell or zqEndCastSpell, and it subscribes
// to the scene's closing at that moment. Until then there is no wand to release.
eConsoleWand& ConsoleWand() {
    // Never destroyed: the players and the event routing may go before it at exit.
    static eConsoleWand* wand = new eConsoleWand;
    return *wand;
}

// Folds the lack of a player manager and the lack of a current player into one null, which each
// caller has to test before use.
Game::Player* CurrentPlayer() {
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    return players ? players->GetCurrentPlayer() : nullptr;
}

void WriteMatrix(const Matrix34& matrix) {
    eWriter writer(MODE_NORMAL);
    for (int row = 0; row < 4; ++row) {
        // The twelve values are read in storage order, three to a printed line: row 2, column 1 is
        // element 2 * 3 + 1 = 7, and the last is element 11.
        for (int column = 0; column < 3; ++column) writer << ToString(matrix[row * 3 + column]);
        writer << endl;
    }
}

}  // namespace

bool AiShowDebugInfo() { return aiShowDebugInfo; }

// The list is built once, at the first call, and the returned reference stays valid until the
// program exits. zqGetMyStats takes its count from this vector, so a new key needs no second
// change.
const std::vector<string>& MyStatsKeys() {
    static const std::vector<string> keys{
        "TOTAL_MATCHES_COUNTER", "DISCONNECTS_COUNTER",  "COMPLETE_MATCHES_COUNTER", "DISCONNECT_RATE",
        "ARENA_ELO_RATING_1V1",  "ARENA_ELO_RATING_2V2", "ARENA_ELO_RATING_FREE_4_ALL", "CAREER_WINS",
        "CAREER_LOSSES",         "STAT_MONEY_EARNED",    "STAT_DAYS_PLAYED",         "STAT_HEROES_KILLED",
        "STAT_HEROES_LOST",      "STAT_BUILDINGS_KILLED", "STAT_BUILDINGS_LOST",     "STAT_MONSTERS_KILLED"};
    return keys;
}

int eAtom_zqTestMatrix34::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    constexpr int MATRICES = 10000;
    // Every matrix is a heap allocation of its own and stays alive until the command returns, so
    // all 10,000 exist together at the end of the loop. The vector then frees them.
    std::vector<std::unique_ptr<Matrix34>> matrices;
    matrices.reserve(MATRICES);
    for (int i = 0; i < MATRICES; ++i) {
        matrices.push_back(std::make_unique<Matrix34>());
        WriteMatrix(*matrices.back());
    }
    return 0;
}

int eAtom_zqScanRepository::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string mask;
    if (!xScript::GetStringArgument(mask, args[0], "")) return 0;
    // Normalizing the mask and walking the selection both lie inside the try, so a standard
    // exception from either ends as a console line instead of leaving the command. Names printed
    // before the failure stay printed.
    try {
        for (xIo::xRepository::eSelect select(xIo::NormalizeName(mask), ""); select.Valid(); select.Next())
            eWriter(MODE_NORMAL) << select.Key() << endl;
    } catch (const std::exception& error) {
        eWriter(MODE_NORMAL) << error.what() << endl;
    }
    return 0;
}

// These are sizeof values, fixed when the program is built. They count the object itself and not
// memory its members allocate elsewhere.
int eAtom_zqDumpCommoditySize::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    eWriter(MODE_NORMAL) << "Commodity size == " << sizeof(Game::Trading::Commodity) << endl;
    eWriter(MODE_NORMAL) << "Commodity building size == " << sizeof(Game::Trading::CommodityBuilding) << endl;
    eWriter(MODE_NORMAL) << "Commodity unit size == " << sizeof(Game::Trading::CommodityUnit) << endl;
    eWriter(MODE_NORMAL) << "Commodity action size == " << sizeof(Game::Trading::CommodityAction) << endl;
    eWriter(MODE_NORMAL) << "Commodity invention size == " << sizeof(Game::Trading::CommodityInvention) << endl;
    return 0;
}

int eAtom_zqDumpGameObjectsSizes::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    eWriter(MODE_NORMAL) << "sizeof(Bottle) == " << sizeof(Game::Bottle) << endl;
    eWriter(MODE_NORMAL) << "sizeof(HealthPotion) == " << sizeof(Game::HealthPotion) << endl;
    eWriter(MODE_NORMAL) << "sizeof(ManaPotion) == " << sizeof(Game::ManaPotion) << endl;
    return 0;
}

int eAtom_zqMoveCamera::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    Vec3 point;
    // The conversions run from left to right and stop at the first failure, so no glide is sent
    // with a partly filled point. The last parameter numbers the arguments from 1, while args
    // counts from 0.
    if (!xScript::GetFloatArgument(point.x, args[0], "1") || !xScript::GetFloatArgument(point.y, args[1], "2") ||
        !xScript::GetFloatArgument(point.z, args[2], "3"))
        return 0;
    // The camera is not touched here: the point travels in a payload that the event takes over,
    // and whoever handles the event does the moving.
    eEvent(Game::Camera::EV_GLIDE_TO, std::make_unique<Game::Camera::GlideEventData>(point)).Send();
    return 0;
}

int eAtom_zqDumpCameraAngles::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const xRender::eCamera& camera = xRender::cameraPerspective;
    eWriter(MODE_NORMAL) << " Yaw angle == " << ToString(camera.YawAngle()) << "; " << " View angle == "
                         << ToString(camera.ViewAngle()) << endl;
    return 0;
}

int eAtom_zqGetMyStats::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // Only the request is made here; no statistics are printed by this command. Keys and count
    // come from the same vector, so they cannot disagree.
    Game::Multiplayer::GameSpyGetMyStats("PlayerStats_v1", MyStatsKeys(), static_cast<int>(MyStatsKeys().size()));
    return 0;
}

int eAtom_zqSetHpBarsMode::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string mode;
    if (!xScript::GetStringArgument(mode, args[0], "")) return 0;
    // Without scene bars the command does nothing and prints no message. The mode name is handed
    // on as typed.
    if (Game::Ui::SceneBars* bars = Game::Ui::SceneBars::Get()) bars->ApplyModeName(mode);
    return 0;
}

int eAtom_zqDumpSelRenderInfo::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing();
    // A missing window and an empty selection both give a null entity, so the single test below
    // covers the two cases.
    xEntity::eEntity* entity = window ? window->GetSelection().GetEntity() : nullptr;
    if (!entity) {
        eWriter(MODE_ERROR) << "Selected entity is NULL!" << endl;
        return 0;
    }
    {
        // A named writer is needed so that WriteUnsignedShort can add the id to the same line. The
        // block ends its life before the next writer starts.
        eWriter writer(MODE_NORMAL);
        writer << xColors::YELLOW << "***** Dump entity name=" << xEntity::Name(entity) << " id=";
        WriteUnsignedShort(writer, entity->ActorId());
        writer << endl;
    }
    eWriter(MODE_NORMAL) << xColors::YELLOW << "e->Visible()=" << (entity->Visible() ? "1" : "0") << endl;
    eWriter(MODE_NORMAL) << xColors::YELLOW << "VisibleByUser(e)=" << (xScene::VisibleByUser(entity) ? "1" : "0") << endl;
    const xEntity::eEntity* uplink = xEntity::GetSuitableLinked(entity);
    // The opacity belongs to the linked entity, not to the selected one. It is read once, so the
    // zero test and the printed number below describe the same value.
    const float opacity = xEntity::xOpacity::Get(uplink);
    if (uplink) {
        eWriter writer(MODE_NORMAL);
        writer << xColors::YELLOW << "uplink name=" << xEntity::Name(uplink) << " id=";
        WriteUnsignedShort(writer, uplink->ActorId());
        writer << endl;
    } else {
        eWriter(MODE_NORMAL) << xColors::YELLOW << "uplink=NULL" << endl;
    }
    // Zero is tested with a tolerance: 0.000005 prints 1, while 0.001 prints 0. The raw value
    // follows, so a near miss can be seen.
    eWriter(MODE_NORMAL) << xColors::YELLOW << "IsZero(opacity)=" << (std::fabs(opacity) < 0.00001f ? "1" : "0")
                         << " opacity=" << ToString(opacity) << endl;
    // The level-of-detail line is built by two writers; only the second ends it.
    const xView::xLod::eInfo* lod = xView::xLod::GetInfo(entity);
    eWriter(MODE_NORMAL) << xColors::YELLOW << "currentLOD=" << (lod ? "not NULL" : "NULL");
    {
        // This block runs even when lod is null, because the line opened above still needs its
        // end.
        eWriter writer(MODE_NORMAL);
        writer << xColors::YELLOW;
        if (lod) writer << " currentLOD->off=" << (lod->Off() ? "1" : "0");
        writer << endl;
    }
    eWriter(MODE_NORMAL) << xColors::YELLOW << "***** Dump end" << endl;
    return 0;
}

int eAtom_zqMemoryStat::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    StdLib::DumpMemoryStatus("console - zqMemoryStat", StdLib::MemoryDetailed | StdLib::MemoryInMB);
    return 0;
}

int eAtom_zqAdvisorTest::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string text;
    if (!xScript::GetStringArgument(text, args[0], "")) return 0;
    Game::Ui::ShowAdvisorMessage("test advisor", text, "IMG_TAXER");
    return 0;
}

int eAtom_zqAdvisorTestEnd::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    constexpr int EV_ADVISOR_END = 7200051;
    // Without a current player no event is sent and nothing is printed, unlike the two spell
    // commands, which report that case.
    if (const Game::Player* player = CurrentPlayer())
        eEvent(EV_ADVISOR_END, std::make_unique<Game::KingdomEventData>(player->GetCasterKingdom())).Send();
    return 0;
}

int eAtom_zqBeginCastSpell::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string spell;
    if (!xScript::GetStringArgument(spell, args[0], "")) return 0;
    // The player is checked before the held wand is touched, so a call that fails here leaves an
    // earlier wand as it was.
    Game::Player* player = CurrentPlayer();
    if (!player) {
        eWriter(MODE_ERROR) << "current player kingdom does not exist!" << endl;
        return 0;
    }
    ConsoleWand().Take(*player, eTag(spell));
    // A null from CreateWand is reported as an unknown spell. By now Take has already released the
    // previous wand, so a mistyped name also ends the aiming in progress.
    if (!ConsoleWand().Held()) eWriter(MODE_ERROR) << "unknown spell \"" << spell << "\"" << endl;
    return 0;
}

int eAtom_zqEndCastSpell::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // The player serves only as a condition here; Release finds the caster through the wand
    // itself. Without a current player the wand is kept, and the scene's closing still releases
    // it.
    Game::Player* player = CurrentPlayer();
    if (!player) {
        eWriter(MODE_ERROR) << "current player kingdom does not exist!" << endl;
        return 0;
    }
    ConsoleWand().Release();
    return 0;
}

int eAtom_zqShowTestVideo::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    // The default is put in before normalizing, so it takes the same path as a typed name.
    if (name.empty()) name = "/video/test";
    Game::Ui::Video::Start(xIo::NormalizeName(name), true, false);
    return 0;
}

int eAtom_zqaiShowDebugInfo::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    // The value is read into a local first, so an argument that fails to convert leaves the switch
    // unchanged.
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    aiShowDebugInfo = on;
    return 0;
}

int eAtom_zqNATDetect::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    return 0;
}

int eAtom_zqVersion::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    return 0;
}

}  // namespace xConsole
