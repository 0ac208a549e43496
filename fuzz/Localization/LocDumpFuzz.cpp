// libFuzzer target: the localization dump loader (LocalizerText::LoadMemoryDump) and the lookups
// on what it loads. A dump is one fixed block of 4.5 MB, so an input is a list of patches laid
// over the dump compiled from the sample tables (data/sample, found through TARVANE_SAMPLE_DATA):
// records of a 32-bit little-endian offset into the block after the 8-byte header (taken modulo
// the block's size), a length byte and that many bytes. The empty input is the sample's dump
// itself. A patched dump either loads and answers every lookup, or ends in the loader's fatal
// error or an assertion (the message-box handler here turns both into an exception), never in a
// crash or a read outside the block.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Localization/FileSystemInterface.h"
#include "Localization/LocalizerText.h"
#include "Localization/STDLocFileSystem.h"
#include "Localization/TextReplace.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/platform/MessageBox.h"

namespace {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* const kDumpName = "fuzz/locdata.md";

// The dump of the sample tables, compiled once.
std::vector<char> CompileSample() {
    const char* root = std::getenv("TARVANE_SAMPLE_DATA");
    const std::string sample = root != nullptr ? root : "data/sample";
    xConsole::STDLocFileSystem files;
    Localization::LocalizerText localizer(&files);
    localizer.SetStrict(true);
    Localization::TextReplace replace(&localizer, true);
    replace.Load(sample + "/resource.src/localization/Styles/style.xml", 0, 1);
    localizer.UseLocalizedTexts(sample + "/resource.src/localization/", &replace, sample + "/localization/texts/",
                                nullptr);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarvane-loc-dump-fuzz-" + std::to_string(getpid()) + ".md");
    localizer.SaveMemoryDump(path.string(), false);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    if (bytes.size() != static_cast<std::size_t>(Localization::LocalizerText::kDumpSize)) std::abort();
    return bytes;
}

// Serves the patched dump under one name.
class DumpFiles : public Localization::FileSystemInterface {
public:
    explicit DumpFiles(const std::vector<char>& dump) : dump(dump) {}
    bool IsFileExists(const std::string& name) override { return name == kDumpName; }
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override {
        if (name != kDumpName) return nullptr;
        return std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(dump.size()), dump.data());
    }

private:
    const std::vector<char>& dump;
};

void LookEverythingUp(Localization::LocalizerText& localizer) {
    Localization::KeyList keys;
    localizer.GetAllKeys(keys);
    for (const std::string& key : keys) {
        std::string text;
        localizer.HasKey(key);
        try {
            localizer.LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
            localizer.GetComment(key);
            localizer.LocalizeText("(" + key + ") and " + key, text);
        } catch (const std::runtime_error&) {
        }
    }
    const Localization::LocalizerData& data = localizer.GetData();
    for (std::uint32_t i = 0; i < data.sheetCount; ++i) {
        const Localization::KeyRefString& ref = data.pool.Ref(data.sheets[i].refId);
        Localization::KeyList sheetKeys;
        localizer.GetSheetKeys(std::string(data.pool.Text(ref), static_cast<std::size_t>(ref.len)), sheetKeys);
    }
    localizer.DumpRecords();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<char> dump = CompileSample();
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw Refused(request.text);
    });

    // Patch, remembering what each patch covered so that the next input starts from the sample.
    struct Saved {
        std::size_t at;
        std::string bytes;
    };
    std::vector<Saved> saved;
    const std::size_t block = dump.size() - 8;
    for (std::size_t i = 0; i + 5 <= size;) {
        const std::uint32_t offset = static_cast<std::uint32_t>(data[i]) | static_cast<std::uint32_t>(data[i + 1]) << 8 |
                                     static_cast<std::uint32_t>(data[i + 2]) << 16 |
                                     static_cast<std::uint32_t>(data[i + 3]) << 24;
        const std::size_t at = 8 + offset % block;
        std::size_t length = data[i + 4];
        i += 5;
        if (length > size - i) length = size - i;
        if (length > dump.size() - at) length = dump.size() - at;
        saved.push_back(Saved{at, std::string(dump.data() + at, length)});
        std::copy(data + i, data + i + length, dump.begin() + static_cast<std::ptrdiff_t>(at));
        i += length;
    }

    static DumpFiles files(dump);
    static Localization::LocalizerText localizer(&files);
    localizer.SetStrict(true);
    try {
        localizer.LoadMemoryDump(kDumpName);
        LookEverythingUp(localizer);
    } catch (const Refused&) {
    }

    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        std::copy(it->bytes.begin(), it->bytes.end(), dump.begin() + static_cast<std::ptrdiff_t>(it->at));
    xPlatform::SetMessageBoxHandler({});
    return 0;
}
