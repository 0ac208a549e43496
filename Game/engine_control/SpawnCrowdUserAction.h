#pragma once
// The console's crowd ("zqSpawnCrowd UNIT KINGDOM COUNT"): COUNT units of a definition for a
// kingdom around the ground point under the issuing peer's cursor. It runs on every peer in
// lock-step, so the units are placed with draws from the shared generator: one unit stands exactly
// at the point (no draw), more are spread over [x - 12.5, x + 12.49] by [y - 12.5, y + 12.49] in
// steps of 0.01, two draws a unit.
//
// Wire form after the library's framing: unit, kingdom, count, x, y (z is not sent: every spawn
// point takes the ground's height).
//
// Every peer refuses alike what a peer could send wrongly: a point that is no finite number inside
// the world with the crowd's spread (Refusal, which also keeps such a crowd out of the queue and
// out of a saved game), a crowd above MAX_COUNT, and a sender that does not play the kingdom.
#include "engine/core/String.h"
#include "engine/geometry/Vec3.h"
#include "engine/net/UserAction.h"

namespace xConsole {

class SpawnCrowdUserAction : public Game::UserAction {
public:
    static constexpr const char* NAME = "SpawnCrowdUserAction";
    // The largest crowd one command may spawn.
    static constexpr int MAX_COUNT = 1000;
    // How far a crowd's units stand from its point at most.
    static constexpr float SPREAD = 12.5f;

    SpawnCrowdUserAction() = default;
    // The point is the ground under this peer's cursor.
    SpawnCrowdUserAction(string unit, string kingdom, int count);

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string ClassName() const override { return NAME; }
    string Refusal() const override;
    // The count when the crowd can spawn (1 to MAX_COUNT), else 0.
    int Spawns() const override;

    const string& Unit() const { return m_unit; }
    const string& Kingdom() const { return m_kingdom; }
    int Count() const { return m_count; }
    const Vec3& Position() const { return m_position; }
    // The issuer's point (tests and callers that know it).
    void SetPosition(const Vec3& position) { m_position = position; }

private:
    string m_unit;
    string m_kingdom;
    Vec3 m_position;
    int m_count = 0;
};

}  // namespace xConsole
