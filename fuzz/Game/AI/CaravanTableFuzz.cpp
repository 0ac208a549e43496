// libFuzzer target: the caravan table "/set/caravans.set" read by `Game::AI::CaravanTable::Read`.
// Any bytes end in rows (a fault reported on the console naming the file, the rows before it
// kept), never in a crash, a hang or an exception; the rows written back as a table read back the
// same, whole, and every distance gets the money of the first row whose bound is above it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Behaviours/CaravanTable.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "fuzz/FuzzChecks.h"

namespace {

using Game::AI::CaravanTable;
using Game::AI::DistInfo;

std::string Written(const CaravanTable& table) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        writer.begb();
        for (const DistInfo& row : table.Rows()) row.Save(writer);
        writer.endbl();
        writer.Close();
    }
    return stream.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (xConsole::SetOutput(xConsole::GetDisplay(), nullptr), true);
    (void)quiet;
    FuzzSupport::TrapBoxesAndCountIds();
    CaravanTable table;
    xConsole::eCapture console;
    auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), CaravanTable::RESOURCE);
    if (!table.Read(reader)) FuzzSupport::Check(console.Text().find(CaravanTable::RESOURCE) != std::string::npos);

    CaravanTable again;
    auto back = xIo::xSdl::eReader::FromText(Written(table), CaravanTable::RESOURCE);
    FuzzSupport::Check(again.Read(back));
    FuzzSupport::Check(again.Rows().size() == table.Rows().size());
    for (std::size_t i = 0; i < table.Rows().size(); ++i)
        FuzzSupport::Check(again.Rows()[i].distance == table.Rows()[i].distance && again.Rows()[i].money == table.Rows()[i].money);
    for (const DistInfo& row : table.Rows())
        for (const float distance : {static_cast<float>(row.distance) - 1.0f, static_cast<float>(row.distance)}) {
            int32_t expected = 0;
            for (const DistInfo& first : table.Rows())
                if (static_cast<float>(first.distance) > distance) {
                    expected = first.money;
                    break;
                }
            FuzzSupport::Check(table.MoneyFor(distance) == expected);
        }
    return 0;
}
