/*
 * Reads and writes the two coefficients by name. A block that leaves one out keeps the value
 * already held, 1.0 on a fresh object, so a later block can change just one of them. Entries with
 * other names are not marked as consumed.
 */
#include "Game/AI/Motivation/Modifiers/SafetyCoefficients.h"

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void SafetyCoefficients::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "falldowncoefficient") {
            item.consumed = 1;
            m_fallDown = Utility::ReadFiniteFloat(reader, "falldowncoefficient");
        } else if (item.Token() == "risecoefficient") {
            item.consumed = 1;
            m_rise = Utility::ReadFiniteFloat(reader, "risecoefficient");
        }
    });
}

void SafetyCoefficients::Save(xIo::xSdl::eWriter& writer) const {
    writer["falldowncoefficient"] << m_fallDown << xIo::xSdl::endl;
    writer["risecoefficient"] << m_rise << xIo::xSdl::endl;
}

}  // namespace Game::AI
