#pragma once
// The one "store -> load -> store" check of structured data, shared by every area whose objects
// write and read themselves through xIo::xSdl.
//
//   store(object, writer)  writes an object;   load(object, reader)  reads one back.
//
// SdlStoreLoadStore writes `original`, loads that text into `fresh`, writes `fresh` again and
// succeeds when the two texts are byte-identical and the load read the whole document. A load
// that throws (EFormat or anything else) fails the check with its message. Texts are shown on a
// mismatch. Use it through EXPECT_TRUE / ASSERT_TRUE:
//
//   Game::Kingdom a = ..., b;
//   EXPECT_TRUE(TestSupport::SdlStoreLoadStore(a, b,
//       [](Game::Kingdom& k, xIo::xSdl::eWriter& w) { k.Save(w); },
//       [](Game::Kingdom& k, xIo::xSdl::eReader& r) { k.Load(r); }));
//
// For a class with members Store(eWriter&) (or Save(eWriter&)) and Load(eReader&), the two-argument
// form picks them: EXPECT_TRUE(TestSupport::SdlStoreLoadStore(a, b)).
// The test links engine_io (the helper is header-only).
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace TestSupport {

template <class T, class Store>
std::string SdlStoreText(T& object, Store& store) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        store(object, writer);
        writer.Close();
    }
    return stream.Take();
}

template <class T, class Store, class Load>
::testing::AssertionResult SdlStoreLoadStore(T& original, T& fresh, Store store, Load load,
                                             std::string* firstText = nullptr) {
    const std::string first = SdlStoreText(original, store);
    if (firstText) *firstText = first;
    try {
        auto reader = xIo::xSdl::eReader::FromText(first, "<store-load-store>");
        load(fresh, reader);
        if (!reader.CheckEOF())
            return ::testing::AssertionFailure() << "the load left data unread at depth " << reader.Depth()
                                                 << "\nstored text:\n" << first;
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "the load threw: " << error.what() << "\nstored text:\n" << first;
    }
    const std::string second = SdlStoreText(fresh, store);
    if (first != second)
        return ::testing::AssertionFailure() << "the second store differs\nfirst:\n" << first << "\nsecond:\n" << second;
    return ::testing::AssertionSuccess();
}

template <class T>
::testing::AssertionResult SdlStoreLoadStore(T& original, T& fresh) {
    auto store = [](T& object, xIo::xSdl::eWriter& writer) {
        if constexpr (requires { object.Store(writer); }) object.Store(writer);
        else object.Save(writer);
    };
    auto load = [](T& object, xIo::xSdl::eReader& reader) { object.Load(reader); };
    return SdlStoreLoadStore(original, fresh, store, load);
}

}  // namespace TestSupport
