/*
 * Lets the console look into the current scene's safety field without changing it. One command
 * writes a kingdom's whole grid to a file, the other prints a single cell. Both read their
 * arguments first, then find the kingdom by name and reach its grid through the kingdom's
 * descriptor. Both return 0 on every path.
 */
#include "Game/AI/Safety/SafetyFieldCommands.h"

#include <sstream>

#include "Game/AI/Safety/SafetyField.h"
#include "Game/Utility/DumpFileName.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/GetStream.h"
#include "engine/script/Arguments.h"

namespace xConsole {

// Indexes args[0] and args[1] directly, so the caller must pass at least two values.
int eAtom_zqDumpSatietyField::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdomName;
    string fileName;
    if (!xScript::GetStringArgument(kingdomName, args[0], "1") || !xScript::GetStringArgument(fileName, args[1], "2"))
        return 0;
    // Console text names the file: it stays a plain name under dumps/ in the profile.
    if (!Utility::CheckDumpFileName("zqDumpSatietyField", fileName)) return 0;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    if (!kingdom) {
        eWriter(MODE_ERROR) << "Kingdom " << kingdomName << " not found!" << endl;
        return 0;
    }
    std::ostringstream text;
    // The text is built in full before the file is opened, so its size can be checked against what
    // was written. Without a field it stays empty and the file is written empty.
    if (const Game::SafetyField* field = Game::SafetyField::Get()) field->Dump(kingdom->GetDescriptor(), text);
    const string dump = text.str();
    auto stream = xIo::GetStream(Utility::DumpResource(fileName), xIo::STREAM_WRITE);
    // A partial write counts as a failure, just like a stream that did not open.
    if (!stream || stream->Write(dump.data(), dump.size()) != dump.size())
        eWriter(MODE_ERROR) << "Can't write file " << fileName << endl;
    return 0;
}

int eAtom_zqGetSafetyFieldValue::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdomName;
    int column = 0;
    int row = 0;
    if (!xScript::GetStringArgument(kingdomName, args[0], "1") || !xScript::GetIntArgument(column, args[1], "2") ||
        !xScript::GetIntArgument(row, args[2], "3"))
        return 0;
    const Game::SafetyField* field = Game::SafetyField::Get();
    // Without a field the limits fall back to 32, the field's own default resolution, so the
    // indices are still checked.
    const float columns = field ? field->WidthResolution() : 32.0f;
    const float rows = field ? field->HeightResolution() : 32.0f;
    // At a resolution of 32, column 31 passes and 32 is refused with the range [0, 31]. GetValue
    // would answer 0 for an index outside the grid, which looks the same as a neutral cell.
    if (column < 0 || static_cast<float>(column) >= columns) {
        eWriter(MODE_ERROR) << "Error : wrong width_index, it must be in range [0, " << columns - 1.0f << "];" << endl;
        return 0;
    }
    if (row < 0 || static_cast<float>(row) >= rows) {
        eWriter(MODE_ERROR) << "Error : wrong height_index, it must be in range [0, " << rows - 1.0f << "];" << endl;
        return 0;
    }
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    float value = 0.0f;
    // The value stays 0 without a field or for a kingdom that is not found; unlike the dump
    // command, this one prints no error for an unknown name.
    if (field && kingdom) value = field->GetValue(kingdom->GetDescriptor(), column, row);
    eWriter() << value << endl;
    return 0;
}

}  // namespace xConsole
