// libFuzzer target: the settings of the step selection engine "step_select" (its "items" block of
// gatherers by type name, each with its parameter) read through the data-definition library, then
// run over a small world of two kingdoms' units and a building. Any bytes end in settings or an
// EFormat refusal, never in a crash, a hang or another exception. A selection holds no entity twice,
// the current selection is none again after the run, and settings read store, read back into a new
// engine and store the same again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "Game/TriggersSystem/StepSelect/eASE_StepSelect.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/dda/Service.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzChecks.h"
#include "host/Register.h"

namespace {

using Game::TriggerSystem::eASE_StepSelect;

bool Read(eASE_StepSelect& engine, const std::string& text) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "step_select.set");
        xDda::xService::Load(engine, reader);
        return true;
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

std::string Stored(eASE_StepSelect& engine) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xDda::xService::Store(engine, writer); });
}

void Install(const std::string& id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

void MakeWorld() {
    new xScene::eScene(true);
    Install("soldier", R"({skeleton {bone "root"}} {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"} {"level" {maxlevel 10}}})");
    Install("hall", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"}})");
    for (const char* name : {"k1", "k2"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    for (int i = 0; i < 6; ++i) {
        const Vec3 at(static_cast<float>(4 * i), 10.0f, 0.0f);
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(i == 5 ? "hall" : "soldier")).Position(at).World(&xScene::eScene::the->World());
        if (entity) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(i % 2 == 0 ? "k1" : "k2")));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Host::Register(), true);
    (void)registered;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    eASE_StepSelect engine;
    if (!Read(engine, bytes)) return 0;
    xConsole::eCapture console;
    MakeWorld();
    std::vector<xEntity::eEntity*> selected;
    engine.Select(selected, nullptr);
    engine.Select(selected, nullptr);
    std::vector<xEntity::eEntity*> sorted = selected;
    std::sort(sorted.begin(), sorted.end());
    FuzzSupport::Check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    FuzzSupport::Check(Game::TriggerSystem::CurrentSelection() == nullptr);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();

    const std::string stored = Stored(engine);
    eASE_StepSelect again;
    FuzzSupport::Check(Read(again, stored));
    FuzzSupport::Check(Stored(again) == stored);
    return 0;
}
