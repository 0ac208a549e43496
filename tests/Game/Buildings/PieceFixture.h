#pragma once
// Structures for the pieces' tests, on the buildings' fixture:
//   "keep"        whole, ten breakable pieces "keep_piece" on the places p0..p9, place i at
//                 x = 2i and height 9 - i (the left ones stand highest), fire bones of every kind
//   "keep_plain"  the same places holding pieces that never break ("plain_piece")
//   "keep_site"   spawned at 10 % health: a breakable piece and a scaffold "keep_scaffold"
// Each has a sound extender, whose events a recorder keeps.
#include <string>
#include <utility>
#include <vector>

#include "BuildingFixture.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Sound/eSound.h"
#include "engine/entity/Placer.h"

namespace BuildingsTest {

// A sound group that records what the building asks of it: "play <event>" (with " instant" for an
// instant sound) and "stop <event>".
class RecordingSoundGroup : public Game::Sound::SoundGroup {
public:
    explicit RecordingSoundGroup(std::vector<std::string>& records)
        : SoundGroup(Game::Sound::SGK_GENERIC, nullptr), m_records(records) {}
    void Init(const Game::Sound::GlobalSoundDesc*) override {}
    void Play(int event, bool instant) override {
        m_records.push_back("play " + std::to_string(event) + (instant ? " instant" : ""));
    }
    void Stop(int event) override { m_records.push_back("stop " + std::to_string(event)); }
    void UpdatePositions() override {}
    bool HasEvent(int) const override { return true; }
    void GetDebugText(std::string&) const override {}
    bool EditParams() override { return false; }
    void CopyFrom(const SoundGroup&) override {}
    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}

private:
    std::vector<std::string>& m_records;
};

// Keeps the sound events of the buildings it listens to.
class SoundRecorder {
public:
    void Listen(xEntity::eEntity* building) {
        Game::Sound::eSound::GetGroup(building)->SetGroup(std::make_unique<RecordingSoundGroup>(records));
    }
    std::vector<std::string> records;
};

class PieceFixture : public BuildingFixture {
protected:
    static constexpr int PIECES = 10;

    void SetUp() override {
        BuildingFixture::SetUp();
        Utility::RegisterEntityExtender<Game::Sound::eSound>();
        Define("keep_piece", R"({extenders {"buildingpiece" {breakable true}}} {physics {rigid} {damping 0.5 0.5} {gravity 9.8}})");
        Define("plain_piece", R"({extenders {"buildingpiece"}})");
        Define("keep_scaffold", R"({extenders {"buildingpiece"}})");
        Define(Game::Building::DEBRIS, R"({skeleton {bone "root"}})");
        Define("keep", Structure("keep_piece", "100.0"));
        Define("keep_plain", Structure("plain_piece", "100.0"));
        Define("keep_site", R"({extenders {"building"} {"entitynationality"} {"sound"} {"health" {value_new {max 100.0} {current 10.0}}}}
                              {skeleton {bone "root" {bone "p0" {at 0.0 0.0 1.0}} {bone "scaffold_p" {at 1.0 0.0 1.0}}}}
                              {placer {structure} {place "p0" "keep_piece"} {place "scaffold_p" "keep_scaffold"}})");
    }

    static std::string Structure(const std::string& piece, const std::string& health) {
        std::string bones;
        std::string places;
        for (int i = 0; i < PIECES; ++i) {
            const std::string name = "p" + std::to_string(i);
            bones += "{bone \"" + name + "\" {at " + std::to_string(2 * i) + ".0 0.0 " + std::to_string(9 - i) + ".0}}";
            places += "{place \"" + name + "\" \"" + piece + "\"}";
        }
        return R"({extenders {"building"} {"entitynationality"} {"entityclasses"} {"sound"} {"health" {value_new {max 100.0} {current )" +
               health + R"(}}}}
                  {skeleton {bone "root" )" + bones +
               R"( {bone "fire_75_h1"} {bone "fire_50_l1"} {bone "fire_25_m1"} {bone "fire_25_s2"} {bone "fire_50_x1"}}}
                  {placer {structure} )" + places + "}";
    }

    static Game::BuildingPiece& PieceOf(xEntity::eEntity* entity) { return *Game::BuildingPiece::FromEntity(entity); }

    // The place names of the pieces of a set, in id order.
    static std::vector<std::string> Places(const Game::Building::PieceSet& set) {
        std::vector<std::string> names;
        for (const auto& [id, entity] : set) names.push_back(PieceOf(entity).PlaceName());
        return names;
    }

    // The piece now at a place of the structure.
    static xEntity::eEntity* At(xEntity::eEntity* structure, const std::string& place) {
        const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(structure);
        return placer->Placed(placer->FindPlace(eTag(place)));
    }

    // The health set to the percent, then processed as a blow from the source would be.
    static void Blow(xEntity::eEntity* building, float percent, Vec3 source = Vec3(), Vec3 impulse = Vec3(1.0f, 0.0f, 0.0f)) {
        HealthOf(building).SetValue(percent);
        Of(building).OnHealthChanged(impulse, source, 1.0f);
    }
    static void SetPercent(xEntity::eEntity* building, float percent) {
        HealthOf(building).SetValue(percent);
        Of(building).OnHealthChanged();
    }
};

}  // namespace BuildingsTest
