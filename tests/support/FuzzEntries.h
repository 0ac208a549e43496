#pragma once
// The fuzz targets' entries in the one replay program, by target name; the table is made by the
// build (tarvane_fuzz_replay in cmake/Tarvane.cmake), one row per target.
#include <cstddef>
#include <cstdint>

struct FuzzEntry {
    const char* name;
    int (*run)(const std::uint8_t* data, std::size_t size);
};

extern const FuzzEntry kFuzzEntries[];
extern const std::size_t kFuzzEntryCount;
