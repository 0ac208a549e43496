/*
 * Mirrors each four-byte half on its own; the halves keep their places, so 1 2 3 4 5 6 7 8 becomes
 * 4 3 2 1 8 7 6 5.
 */
#include "StdLibrary/Std/ByteOrder.h"

#include <utility>

namespace StdLib {

void SwapPairByteOrder(void* eightBytes) {
    auto* bytes = static_cast<unsigned char*>(eightBytes);
    for (int half = 0; half < 8; half += 4) {
        std::swap(bytes[half], bytes[half + 3]);
        std::swap(bytes[half + 1], bytes[half + 2]);
    }
}

}  // namespace StdLib
