/*
 * Spawns a crowd of one definition for a kingdom at a point picked by the issuing peer. The
 * constructor turns that peer's cursor into a world point, Save and Load carry it to the others,
 * and Execute repeats the same checks and random draws on each of them.
 */
#include "Game/engine_control/SpawnCrowdUserAction.h"

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Random.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/geometry/Vec2.h"
#include "engine/io/Name.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Land.h"
#include "engine/ui/CameraControl.h"

namespace xConsole {

namespace {

// One coordinate of a crowd member: the stored one moved by a draw of 0..2499 hundredths, less
// 12.5, in single precision as the game computes it.
float CrowdOffset(float coordinate) {
    // A draw of 0 gives -12.5, 1250 gives 0 and 2499 gives +12.49.
    const auto r = static_cast<int>(xRnd::randomizer->Rand(2500));
    return coordinate + (static_cast<float>(r) * 0.01f - 12.5f);
}

}  // namespace

// Only the issuer reads a cursor. A receiving peer starts from the default constructor and gets
// the point through Load, so all peers use the same one.
SpawnCrowdUserAction::SpawnCrowdUserAction(string unit, string kingdom, int count)
    : m_unit(std::move(unit)), m_kingdom(std::move(kingdom)), m_count(count) {
    const GUI::Point cursor = Game::GUI_ZOR_Mouse::Instance().GetCursorPosition();
    m_position = xSceneControl::ScreenToWorld(Vec2(static_cast<float>(cursor.x), static_cast<float>(cursor.y)));
}

void SpawnCrowdUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_unit << m_kingdom << m_count << m_position.x << m_position.y;
}

void SpawnCrowdUserAction::Load(xIo::xSdl::eReader& reader) {
    reader >> m_unit >> m_kingdom >> m_count >> m_position.x >> m_position.y;
}

// Covers the upper limit and the point only: 1000 passes and 1001 is refused, while a count of 0
// or less passes here and is caught in Execute.
string SpawnCrowdUserAction::Refusal() const {
    if (m_count > MAX_COUNT) return "a crowd of " + std::to_string(m_count) + " is more than " + std::to_string(MAX_COUNT);
    // Every unit stands inside the world, where a saved game can hold it.
    if (!InsideWorld(m_position.x, SPREAD) || !InsideWorld(m_position.y, SPREAD)) return "the point is no finite number inside the world";
    return {};
}

// For example, -5 and 1001 both give 0, while 1000 gives 1000.
int SpawnCrowdUserAction::Spawns() const { return m_count > 0 && m_count <= MAX_COUNT ? m_count : 0; }

void SpawnCrowdUserAction::Execute() {
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    if (!kingdoms || !kingdoms->FindKingdomByName(m_kingdom)) {
        eWriter(MODE_ERROR) << "Kingdom " << m_kingdom << " not exist." << endl;
        return;
    }
    if (m_count <= 0) {
        eWriter(MODE_ERROR) << "Count value must be positive." << endl;
        return;
    }
    // What a peer could send wrongly is refused alike everywhere, before any draw.
    if (const string refusal = Refusal(); !refusal.empty()) {
        eWriter(MODE_ERROR) << NAME << ": " << refusal << ", refused" << endl;
        return;
    }
    if (!SenderControlsKingdom(m_kingdom)) return;

    const xEntity::xRaw::eId id(xIo::NormalizeName(m_unit));
    const Game::KingdomDescriptor fatherland(eTag(m_kingdom), false);
    for (int i = 0; i < m_count; ++i) {
        float x = m_position.x;
        float y = m_position.y;
        if (m_count > 1) {
            // x must be drawn before y on every peer, since both come from one shared sequence. A
            // crowd of 3 uses 6 draws.
            x = CrowdOffset(x);
            y = CrowdOffset(y);
        }
        // The height is taken at the moved point, so each unit stands on its own piece of ground.
        const Vec3 point(x, y, xScene::LandAltitude(x, y));
        xEntity::eEntity* entity = xEntity::eSpawn(id).Position(point).Manager(0);
        // The draws for this unit are already used, so a failed spawn does not shift the places of
        // the later ones.
        if (!entity) continue;
        if (Game::EntityNationality* nationality = Game::EntityNationality::Find(entity))
            nationality->SetFatherland(fatherland);
    }
}

}  // namespace xConsole
