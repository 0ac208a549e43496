// Lookups and text localization over a full-size table, and loading the compiled dump against a
// plain read of the same file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Localization/LocalizerText.h"
#include "Localization/STDLocFileSystem.h"
#include "StdLibrary/IO/FileStreamIn.h"

namespace {

// BM_LocalizeText asks for keys up to number 4000, so the table must stay larger than that.
constexpr int kKeys = 17000;

// Both the table rows and the lookups build their keys here, which keeps them identical.
std::string KeyName(int i) { return "#bench_key_" + std::to_string(i); }

// An authoring folder with one table of kKeys keys, loaded once per process; its dump beside it.
struct Fixture {
    Fixture() {
        // The process id in the folder name keeps two runs at the same time from overwriting each
        // other's files or deleting them.
        folder = std::filesystem::temp_directory_path() / ("tarvane-locbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "texts");
        // The column numbers must match the cells of the rows written below: key in 1, text in 3,
        // comment in 4. Bench.xml is named here as well, so renaming the table means changing both
        // places.
        Write("texts/LocColumns.xml",
              "<LocColumns><LocalizationColumns><i_codePage>65001</i_codePage><i_key>1</i_key><i_value>3</i_value>"
              "<i_comment>4</i_comment></LocalizationColumns><PlatformData><s_platform>pc</s_platform></PlatformData>"
              "<Credits><s_fileName>Bench.xml</s_fileName></Credits></LocColumns>");
        Write("LocTablesList.xml", "<LocTablesList/>");
        std::string table = "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                            "<Worksheet ss:Name=\"Bench\"><Table>";
        // The empty cell fills column 2, which the column setup does not use; without it the text
        // would move out of column 3. Key 42 gets "Text of key 42".
        for (int i = 0; i < kKeys; ++i)
            table += "<Row><Cell><Data>" + KeyName(i) + "</Data></Cell><Cell/><Cell><Data>Text of key " +
                     std::to_string(i) + "</Data></Cell><Cell><Data>c</Data></Cell></Row>";
        Write("Bench.xml", table + "</Table></Worksheet></Workbook>");

        localizer = std::make_unique<Localization::LocalizerText>(&files);
        localizer->SetStrict(true);
        const std::string root = folder.string() + "/";
        localizer->UseLocalizedTexts(root, nullptr, root + "texts/", nullptr);
        dump = root + "texts/locdata.md";
        // The dump is saved only after the texts have been loaded from the XML, as it is written
        // from this localizer's tables.
        localizer->SaveMemoryDump(dump, false);
    }
    // The one Fixture is a static object, so the folder is removed at process exit, after the
    // benchmarks that read the dump.
    ~Fixture() { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    // Declared before the localizer, which is given its address, so it is built earlier and
    // destroyed later.
    xConsole::STDLocFileSystem files;
    std::unique_ptr<Localization::LocalizerText> localizer;
    std::string dump;
};

Fixture& Shared() {
    // Built on the first call. Each benchmark calls Shared before its timed loop, so writing and
    // loading the table is not measured.
    static Fixture fixture;
    return fixture;
}

void BM_LocalizeKey(benchmark::State& state) {
    Localization::LocalizerText& loc = *Shared().localizer;
    std::vector<std::string> keys;
    // Every seventh key gives 2429 keys, from 0 to 16996, so the lookups walk across the whole
    // table instead of repeating one entry.
    for (int i = 0; i < kKeys; i += 7) keys.push_back(KeyName(i));
    std::string out;
    out.reserve(128);
    size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next];
        // Wraps to the first key with a comparison, which spares the timed loop a division.
        next = next + 1 == keys.size() ? 0 : next + 1;
        // Clearing keeps the reserved 128 bytes, so the short texts can be written without a new
        // allocation.
        out.clear();
        loc.LocalizeKey(key.c_str(), static_cast<int>(key.size()), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalizeKey);

void BM_LocalizeText(benchmark::State& state) {
    Localization::LocalizerText& loc = *Shared().localizer;
    std::string text = "The caravan reaches the market square at dawn and the merchants open their stalls. ";
    // The argument is the number of keys in the text: 0 measures plain text with nothing to
    // replace, 5 uses keys 0, 1000, 2000, 3000 and 4000.
    for (int i = 0; i < state.range(0); ++i) text += KeyName(i * 1000) + " and then ";
    text += "the day goes on.";
    std::string out;
    out.reserve(4096);
    for (auto _ : state) {
        loc.LocalizeText(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the bytes of the input text, not of the localized result.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LocalizeText)->DenseRange(0, 5);

void BM_LoadDump(benchmark::State& state) {
    Fixture& fixture = Shared();
    // Loads into a localizer of its own, so the shared one used by the lookup benchmarks stays as
    // it was.
    Localization::LocalizerText loc(&fixture.files);
    loc.SetStrict(true);
    for (auto _ : state) loc.LoadMemoryDump(fixture.dump);
    state.SetBytesProcessed(state.iterations() * Localization::LocalizerText::kDumpSize);
}
BENCHMARK(BM_LoadDump)->Unit(benchmark::kMillisecond);

// The floor for the load: the same file read into a buffer of its size.
void BM_PlainCopyOfTheDump(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state) {
        // Opening the file, asking its size and allocating the buffer are repeated and timed on
        // every pass. Both dump benchmarks report bytes from kDumpSize, so their rates compare
        // directly.
        StdLib::FileStreamIn in(fixture.dump.c_str());
        std::vector<char> bytes(static_cast<size_t>(in.GetSize()));
        in.ReadBuf(bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * Localization::LocalizerText::kDumpSize);
}
BENCHMARK(BM_PlainCopyOfTheDump)->Unit(benchmark::kMillisecond);

}  // namespace
