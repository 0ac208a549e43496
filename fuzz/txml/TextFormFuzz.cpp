// libFuzzer target: any bytes loaded by a document as the text form end in a tree or in a TXML
// exception, never in a crash, a hang, an assertion or runaway memory; the tree is then checked
// as TreeChecks.h says. A tree read from the text form, also one cut short by an error, holds
// only names and texts that the text form can carry, so its text form must load again.
#include <cstddef>
#include <cstdint>

#include "fuzz/txml/TreeChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TxmlFuzz::LoadAndCheck(data, size, TXML::Document::FormatText, true);
}
