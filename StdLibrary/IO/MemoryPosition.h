#pragma once
// Where a seek leaves a memory stream: SeekBegin sets the position, SeekCurrent moves it,
// SeekEnd counts the offset backwards from the end, any other origin keeps it; the result is
// kept between 0 and the size.
namespace StdLib {

int MemorySeekTarget(int position, int size, int offset, int origin);

}  // namespace StdLib
