#pragma once
// Where the tests find what lies outside their own folder: the checkout (fixtures kept beside the
// tests) and the sample localization the build compiles. The paths are made by the build into
// one small source (tests/support/TestPaths.cpp.in), so no other test source carries them and a
// clone in another folder still finds its objects in the compiler cache.
namespace TestPaths {

// The checkout's root folder.
const char* SourceDir();
// The sample's compiled localization dump ("locdata.md").
const char* SampleLocdata();

}  // namespace TestPaths
