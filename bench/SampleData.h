#pragma once
// The bundled sample data of the checkout the benchmarks were built from. The path is compiled
// into SampleData.cpp alone, so the benchmarks that read the sample are found in the compiler cache
// by a build in another folder.
namespace Bench {

const char* SampleData();

}  // namespace Bench
