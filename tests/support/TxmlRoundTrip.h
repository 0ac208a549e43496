#pragma once
// The one "store -> load -> store" check of objects that write and read themselves as TXML nodes
// (the twin of SdlRoundTrip.h). Header-only: tests that include it link txml through their area.
//
//   store(object, node)  writes an object into a node;   load(object, node)  reads one back.
//
// TxmlStoreLoadStore stores `original` into the root of a document, writes the document in the
// given save form (0 text, 2 binary), loads those bytes into a new document, loads `fresh` from
// its root, stores `fresh` again and succeeds when both byte forms are identical. A load that
// throws fails the check with its message; texts are shown on a mismatch (text form).
//
//   EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*saved, *fresh,
//       [](GUI::BaseComponent& c, TXML::Node& n) { c.TXMLSave(n); },
//       [](GUI::BaseComponent& c, const TXML::Node& n) { c.TXMLLoad(n); }));
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/Document.h"

namespace TestSupport {

// The bytes of a document whose root (named `rootName`) the store function filled.
template <class T, class Store>
std::string TxmlStoreBytes(T& object, Store& store, int saveFormat = 0, const char* rootName = "Root") {
    TXML::Document document;
    store(object, document.CreateRoot(rootName, true));
    std::vector<std::uint8_t> bytes;
    StdLib::MemoryStreamOut stream;
    stream.Open(bytes, 0, StdLib::MemoryStreamOut::DefaultStep, -1);
    document.SaveToStream(stream, saveFormat, "<store-load-store>");
    return std::string(bytes.begin(), bytes.end());
}

template <class T, class Store, class Load>
::testing::AssertionResult TxmlStoreLoadStore(T& original, T& fresh, Store store, Load load, int saveFormat = 0,
                                              std::string* firstBytes = nullptr) {
    const std::string first = TxmlStoreBytes(original, store, saveFormat);
    if (firstBytes) *firstBytes = first;
    try {
        StdLib::MemoryStreamIn stream(static_cast<int>(first.size()), first.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "<store-load-store>");
        load(fresh, static_cast<const TXML::Node&>(document.GetRoot()));
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "the load threw: " << error.what() << "\nstored:\n" << first;
    }
    const std::string second = TxmlStoreBytes(fresh, store, saveFormat);
    if (first != second)
        return ::testing::AssertionFailure() << "the second store differs\nfirst:\n" << first << "\nsecond:\n" << second;
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
