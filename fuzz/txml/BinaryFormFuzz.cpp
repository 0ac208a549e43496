// libFuzzer target: any bytes loaded by a document as the binary form end in a tree or in a TXML
// exception, never in a crash, a hang, an assertion or runaway memory; the tree is then checked
// as TreeChecks.h says. Its names need not be names of the text form, so its text form need not
// load again.
#include <cstddef>
#include <cstdint>

#include "fuzz/txml/TreeChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TxmlFuzz::LoadAndCheck(data, size, TXML::Document::FormatBinary, false);
}
