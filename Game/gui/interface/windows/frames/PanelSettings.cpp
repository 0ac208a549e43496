/*
 * Reads the key and value items of a panel's settings block into typed targets. LoadPanelFile
 * opens the file and runs the caller's reading function, which normally reaches ReadPanelValues;
 * that visits each matching block and lets ReadPanelBlock look up every key in the table. Format
 * errors travel as exceptions up to LoadPanelFile, which reports them.
 */
#include "Game/gui/interface/windows/frames/PanelSettings.h"


#include "Game/Utility/SdlNumbers.h"
#include "Game/Utility/SetFileBlocks.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Ui {

namespace {

// Deep enough for the unnamed wrapper of a ".set" file and a few more; deeper nests are passed over.
constexpr int kPanelSettingsDepth = 8;

// The pointer type held in the variant selects the overload, and with it how the text is parsed;
// the range is narrowed to that same type. It holds references only and is used up within the
// visit call.
struct ValueReader {
    xIo::xSdl::eReader& reader;
    const PanelValue& value;

    void operator()(float* target) const {
        const std::string item(value.name);
        *target = Utility::ReadFloatInRange(reader, item, static_cast<float>(value.least), static_cast<float>(value.most));
    }
    void operator()(int* target) const {
        *target = Utility::ReadIntInRange(reader, std::string(value.name), static_cast<int>(value.least),
                                          static_cast<int>(value.most));
    }
    void operator()(bool* target) const { *target = reader.GetBool(); }
};

void ReadPanelBlock(xIo::xSdl::eReader& reader, std::span<const PanelValue> values) {
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN || reader.PeekBlockName().empty()) {
            // Anything that is not a named block must still be consumed, or the loop would meet it
            // again forever.
            reader.SkipBlock(true);
            continue;
        }
        const std::string key = reader.EnterBlock();
        // The first table entry with the name takes the value. A key repeated in the file is read
        // again, so its last value stays.
        for (const PanelValue& value : values) {
            if (value.name != key) continue;
            std::visit(ValueReader{reader, value}, value.target);
            break;
        }
        reader.endb();
    }
}

}  // namespace

void ReadPanelValues(xIo::xSdl::eReader& reader, std::string_view block, std::span<const PanelValue> values) {
    Utility::VisitSetFileBlocks(reader, block, kPanelSettingsDepth, [&](xIo::xSdl::eReader& inside) { ReadPanelBlock(inside, values); });
}

// Only format errors are caught; other exceptions pass to the caller. That the defaults survive a
// refusal depends on the callback: ReadPanelSettings ensures it by filling a copy and assigning it
// at the end.
bool LoadPanelFile(const std::string& path, const std::function<void(xIo::xSdl::eReader&)>& read) {
    xIo::xSdl::eReader reader(path);
    if (!reader.IsOpen()) return false;
    try {
        read(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error(__FILE__, __LINE__, std::string("panel settings refused, defaults kept: ") + error.what());
        return false;
    }
    return true;
}

}  // namespace Game::Ui
