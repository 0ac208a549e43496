/*
 * Builds reading by line and reading to the end on the virtual Read, Seek, Position and Size.
 */
#include "engine/io/Stream.h"

namespace xIo {

bool eStream::GetLine(std::string& line) {
    line.clear();
    if (!IsOpen() || Eos()) return false;
    char buffer[256];
    for (;;) {
        const std::size_t start = Position();
        const std::size_t n = Read(buffer, sizeof(buffer));
        if (n == 0) break;
        for (std::size_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                line.append(buffer, i);
                // The block read usually runs past the line, so the position goes back to just
                // after the newline: for "ab\ncd" read from 0, to 3.
                Seek(static_cast<std::int64_t>(start + i + 1), SEEK_FROM_BEGIN);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return true;
            }
        }
        line.append(buffer, n);
    }
    // The last line may lack a newline and still counts as a line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string eStream::ReadAll() {
    std::string out;
    if (!IsOpen()) return out;
    const std::size_t size = Size();
    const std::size_t pos = Position();
    if (size > pos) out.resize(size - pos);
    // Read may deliver less than Size promised; the string is cut to what came.
    out.resize(out.empty() ? 0 : Read(out.data(), out.size()));
    return out;
}

}  // namespace xIo
