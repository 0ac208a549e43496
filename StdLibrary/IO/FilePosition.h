#pragma once
// Position queries and moves on an open file descriptor, shared by the two file streams.
namespace StdLib::FilePosition {

// The lseek origin of a stream origin: SeekBegin from the start, SeekEnd from the end, any other
// from the current position.
int Whence(int origin);

// The position, capped to what a 32-bit position can hold; 0 on failure.
int Get(int fd);
// Origin SeekBegin from the start, SeekEnd added to the end, any other from the current
// position. A move before the start fails and leaves the position where it was.
void Seek(int fd, int offset, int origin);
// A file size capped to what a 32-bit size can hold.
int Capped(long long size);

}  // namespace StdLib::FilePosition
