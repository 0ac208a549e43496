// Structured-data throughput on a generated document of about 5 MB shaped like a saved scene:
// entities with nested extender blocks, floats, hex ids, strings and unnamed sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace {

using namespace xIo::xSdl;

// 5 × 1,048,576 = 5,242,880 bytes.
constexpr std::size_t TARGET_BYTES = 5u << 20;

// Writes one entity from its number alone, so the same i gives the same text. ReadItem depends on
// the layout: the name and number come first in the entity block, and each begb needs its endbl.
void WriteEntity(eWriter& w, int i) {
    w.begb("entity") << "hero_warrior" << i << endl;
    w["position"] << i * 0.25f << i * 1.5f << 0.0f << endl;
    w["direction"] << 1.0f << 0.0f << endl;
    w["id"] << hex << static_cast<unsigned short>(i & 0xFFFF) << endl;
    w["locked"] << endl;
    w.begb("health");
    // The value cycles with i % 7 from 35.5 to 37.5, which gives fractions such as 35.8333 for i =
    // 1 as well as short numbers.
    w["current"] << 35.5f + static_cast<float>(i % 7) / 3.0f << endl;
    w["local_lock"] << false << endl;
    w.endbl();
    w.begb("guards") << endl;
    // Four unnamed ids, masked to 16 bits: entity 65534 gets FFFE, FFFF, 0 and 1.
    for (int g = 0; g < 4; ++g) w << hex << static_cast<unsigned short>((i + g) & 0xFFFF) << endl;
    w.endbl();
    w.begb("inventory");
    w["inventory_item"] << "Weapon" << "sword of the northern kingdom" << endl;
    w.endbl();
    w.endbl();
}

// Writes entities until the stream reaches the target and reports their count through the pointer
// when one is given. The size moves only when the writer flushes, so the document can end somewhat
// above the target.
std::string Document(int* entities = nullptr) {
    xIo::eMemoryStream stream(TARGET_BYTES + 4096);
    eWriter w(stream);
    int i = 0;
    while (stream.Size() < TARGET_BYTES) WriteEntity(w, i++);  // the writer flushes every 64 KiB
    // Closing comes before Take so that the text still buffered in the writer reaches the stream.
    w.Close();
    if (entities) *entities = i;
    return stream.Take();
}

// Reads one block and calls itself for nested ones. Items without a name, and names with no branch
// such as "locked", are passed over; the other values are read in the order WriteEntity wrote
// them.
void ReadItem(eReader& r) {
    r.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        if (key == "entity") {
            benchmark::DoNotOptimize(r.GetString());
            benchmark::DoNotOptimize(r.GetInt());
            // The two header values are taken first; the walk then goes on with the named items
            // inside the entity.
            ReadItem(r);
        } else if (key == "position" || key == "direction" || key == "current") {
            while (!r.End()) benchmark::DoNotOptimize(r.GetFloat());
        } else if (key == "id") {
            unsigned short id;
            r >> id;
            benchmark::DoNotOptimize(id);
        } else if (key == "guards") {
            while (!r.End()) {
                unsigned short id;
                r >> id;
                benchmark::DoNotOptimize(id);
            }
        } else if (key == "health" || key == "inventory") {
            ReadItem(r);
        } else if (key == "inventory_item") {
            benchmark::DoNotOptimize(r.GetString());
            benchmark::DoNotOptimize(r.GetString());
        } else if (key == "local_lock") {
            benchmark::DoNotOptimize(r.GetBool());
        }
    });
}

void BM_SdlParse(benchmark::State& state) {
    const std::string text = Document();
    for (auto _ : state) {
        // A new reader per pass starts again at the beginning of the text, and its construction is
        // timed too.
        auto reader = eReader::FromText(text, "bench.sav");
        ReadItem(reader);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SdlParse)->Unit(benchmark::kMillisecond);

void BM_SdlWrite(benchmark::State& state) {
    int entities = 0;
    // One untimed document gives the size for the buffer and the entity count, so each pass writes
    // the same entities without watching the stream size.
    const std::size_t size = Document(&entities).size();
    for (auto _ : state) {
        xIo::eMemoryStream stream(size + 4096);
        {
            // The inner block ends the writer's life before the stream's bytes are looked at.
            eWriter w(stream);
            for (int i = 0; i < entities; ++i) WriteEntity(w, i);
        }
        benchmark::DoNotOptimize(stream.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_SdlWrite)->Unit(benchmark::kMillisecond);

}  // namespace
