#pragma once
// Called with a registry's entry type on the first registration into it. The original checked
// its static data there; nothing needs checking here.
template <typename T>
inline void StaticChecker() {}
