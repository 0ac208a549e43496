// The file and memory streams side by side: the same moves must give each stream kind the
// position, size and end-of-file its own rules promise.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "support/TempFolder.h"

namespace {

using StdLib::IBaseStream;

enum class Kind { FileIn, FileOut, MemoryIn, MemoryOut };

struct Step {
    enum Op { Seek, Read, Write } op;
    int count;       // Seek: offset
    int origin = 0;  // Seek only
};

constexpr int Unchecked = -1;

struct StreamCase {
    const char* name;
    Kind kind;
    int bytes;  // input streams hold the bytes 0, 1, 2, ...
    std::vector<Step> steps;
    int result;  // of the last read or write
    int pos;
    int size;
    bool eof;
    int firstByteRead = Unchecked;
    int capacity = Unchecked;  // memory output: what has been reserved
    int step = StdLib::MemoryStreamOut::DefaultStep;
    int maximum = -1;
};

void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

std::string Bytes(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

Step S(int offset, int origin) { return {Step::Seek, offset, origin}; }
Step R(int count) { return {Step::Read, count}; }
Step W(int count) { return {Step::Write, count}; }

const StreamCase kCases[] = {
    // Seeking from the end: files add the offset to the end, memory counts it backwards.
    {"file in: seek (-4, end)", Kind::FileIn, 10, {S(-4, 2), R(10)}, 4, 10, 10, true, 6},
    {"memory in: seek (3, end)", Kind::MemoryIn, 10, {S(3, 2), R(1)}, 1, 8, 10, false, 7},
    {"memory out: seek (3, end)", Kind::MemoryOut, 0, {W(10), S(3, 2), W(5)}, 5, 12, 12, true},
    // Memory positions are clamped; a file refuses a move before its start.
    {"memory in: seek (-5, begin)", Kind::MemoryIn, 10, {S(6, 0), S(-5, 0)}, Unchecked, 0, 10, false},
    {"memory in: seek (20, current)", Kind::MemoryIn, 10, {S(2, 0), S(20, 1)}, Unchecked, 10, 10, true},
    {"memory out: seek (20, current)", Kind::MemoryOut, 0, {W(6), S(2, 0), S(20, 1)}, 6, 6, 6, true},
    {"memory in: unknown origin keeps", Kind::MemoryIn, 10, {S(4, 0), S(2, 7), R(1)}, 1, 5, 10, false, 4},
    {"file in: seek (-5, begin) refused", Kind::FileIn, 10, {S(3, 0), S(-5, 0), R(1)}, 1, 4, 10, false, 3},
    {"file in: unknown origin is current", Kind::FileIn, 10, {S(2, 0), S(3, 7), R(1)}, 1, 6, 10, false, 5},
    // Short reads stop at the end.
    {"memory in: 10 of 8 from 4", Kind::MemoryIn, 8, {S(4, 0), R(10)}, 4, 8, 8, true, 4},
    {"file in: 10 of 8 from 4", Kind::FileIn, 8, {S(4, 0), R(10)}, 4, 8, 8, true, 4},
    {"memory in: read at the end", Kind::MemoryIn, 8, {S(0, 2), R(3)}, 0, 8, 8, true},
    {"file in: read at the end", Kind::FileIn, 8, {S(0, 2), R(3)}, 0, 8, 8, true},
    {"memory in: negative count", Kind::MemoryIn, 8, {R(-3)}, 0, 0, 8, false},
    // A file output stream's size is what it wrote, not the file's length.
    {"file out: rewrite adds", Kind::FileOut, 0, {W(10), S(0, 0), W(10)}, 10, 10, 20, false},
    {"file out: at the end", Kind::FileOut, 0, {W(10)}, 10, 10, 10, true},
    // Reservation grows in whole steps, always strictly above the size wanted.
    {"memory out: 1 byte reserves a step", Kind::MemoryOut, 0, {W(1)}, 1, 1, 1, true, Unchecked, 4096},
    {"memory out: a full step reserves two", Kind::MemoryOut, 0, {W(4096)}, 4096, 4096, 4096, true, Unchecked, 8192},
    {"memory out: write at 4096", Kind::MemoryOut, 0, {W(1), W(4095), W(1)}, 1, 4097, 4097, true, Unchecked, 8192},
    {"memory out: small step", Kind::MemoryOut, 0, {W(10)}, 10, 10, 10, true, Unchecked, 16, 8},
    // The maximum caps what is reserved ahead, never what is written.
    {"memory out: maximum caps reserve", Kind::MemoryOut, 0, {W(1)}, 1, 1, 1, true, Unchecked, 100, 4096, 100},
    {"memory out: write past maximum", Kind::MemoryOut, 0, {W(1), W(200)}, 200, 201, 201, true, Unchecked,
     Unchecked, 4096, 100},
    {"memory out: overwrite inside", Kind::MemoryOut, 0, {W(10), S(2, 0), W(3)}, 3, 5, 10, false},
};

class StreamTableTest : public ::testing::TestWithParam<StreamCase> {
protected:
    TestSupport::TempFolder temp;
};

TEST_P(StreamTableTest, MovesGiveTheStreamsOwnPositionsSizesAndEnd) {
    const StreamCase& c = GetParam();
    const std::string path = temp.Write("stream.bin", Bytes(c.bytes));
    std::unique_ptr<IBaseStream> stream;
    switch (c.kind) {
        case Kind::FileIn: stream = std::make_unique<StdLib::FileStreamIn>(path.c_str()); break;
        case Kind::FileOut: stream = std::make_unique<StdLib::FileStreamOut>((temp / "out.bin").c_str()); break;
        case Kind::MemoryIn: stream = std::make_unique<StdLib::MemoryStreamIn>(c.bytes, Bytes(c.bytes).data()); break;
        case Kind::MemoryOut:
            stream = std::make_unique<StdLib::MemoryStreamOut>(0, c.step, c.maximum);
            break;
    }
    ASSERT_TRUE(stream->IsOpened());

    int result = Unchecked;
    std::vector<std::uint8_t> data(256 * 1024, 0xEE);
    for (const Step& step : c.steps) {
        if (step.op == Step::Seek) {
            stream->Seek(step.count, step.origin);
        } else if (step.op == Step::Read) {
            result = dynamic_cast<StdLib::IStreamIn&>(*stream).ReadBuf(data.data(), step.count);
        } else {
            result = dynamic_cast<StdLib::IStreamOut&>(*stream).Write(data.data(), step.count);
        }
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(stream->GetPos(), c.pos);
    EXPECT_EQ(stream->GetSize(), c.size);
    EXPECT_EQ(stream->IsEOF(), c.eof);
    if (c.firstByteRead != Unchecked) {
        EXPECT_EQ(data[0], c.firstByteRead);
    }
    if (c.capacity != Unchecked) {
        EXPECT_EQ(dynamic_cast<StdLib::MemoryStreamOut&>(*stream).GetBuffer().capacity(),
                  static_cast<size_t>(c.capacity));
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
                             return name;
                         });

}  // namespace
