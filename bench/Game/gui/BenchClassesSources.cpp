// The interface library's benchmark classes, built into this benchmark program too.
#include "bench/GUI/SystemLevel/BenchClasses.cpp"
