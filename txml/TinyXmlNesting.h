#pragma once
// How deeply TinyXML would nest elements while parsing a text, found without TinyXML's
// recursion. TinyXML parses an element's content by calling itself for every child element, so
// a text of many thousand nested elements overflows the stack inside the library. The scan
// reads the text the way TinyXML does (its own routines read names, attributes, texts,
// comments, CDATA sections, declarations and unknown tags; only the walk from an element to its
// children is done here, with a counter instead of recursion), so the depth it finds is the
// depth TinyXML would reach, up to the point where TinyXML would stop with an error.
#include <cstddef>
#include <vector>

namespace TXML {

struct TinyXmlNesting {
    // The deepest nesting met, counting the document's root element as 1; at most limit + 1.
    int depth = 0;
    // Where an element past the limit begins (a byte offset); meaningful only when tooDeep.
    std::size_t at = 0;
    bool tooDeep = false;
};

// Scans a text prepared by PadForTinyXml (GuardedTinyXml.h); stops at the first element that
// would lie deeper than `limit`.
TinyXmlNesting ScanTinyXmlNesting(const std::vector<char>& padded, int limit);

}  // namespace TXML
