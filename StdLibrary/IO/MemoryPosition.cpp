#include "StdLibrary/IO/MemoryPosition.h"

#include <algorithm>

#include "StdLibrary/IO/IBaseStream.h"

namespace StdLib {

int MemorySeekTarget(int position, int size, int offset, int origin) {
    // Worked out in 64 bits so that no offset can wrap around.
    long long target = position;
    if (origin == IBaseStream::SeekBegin) target = offset;
    else if (origin == IBaseStream::SeekCurrent) target = static_cast<long long>(position) + offset;
    else if (origin == IBaseStream::SeekEnd) target = static_cast<long long>(size) - offset;
    return static_cast<int>(std::clamp<long long>(target, 0, size));
}

}  // namespace StdLib
