/*
 * Wraps lseek for the file streams, translating their origins and narrowing 64-bit positions to
 * int.
 */
#include "StdLibrary/IO/FilePosition.h"

#include <unistd.h>

#include <climits>

#include "StdLibrary/IO/IBaseStream.h"

namespace StdLib::FilePosition {

// The -1 of a failed lseek becomes 0, and a 3 GiB size becomes INT_MAX.
int Capped(long long size) { return size > INT_MAX ? INT_MAX : (size < 0 ? 0 : static_cast<int>(size)); }

int Get(int fd) {
    const off_t position = lseek(fd, 0, SEEK_CUR);
    return Capped(position);
}

int Whence(int origin) {
    return origin == IBaseStream::SeekBegin ? SEEK_SET : (origin == IBaseStream::SeekEnd ? SEEK_END : SEEK_CUR);
}

void Seek(int fd, int offset, int origin) { lseek(fd, offset, Whence(origin)); }

}  // namespace StdLib::FilePosition
