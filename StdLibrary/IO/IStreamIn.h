#pragma once
#include <cstdint>

#include "StdLibrary/IO/IBaseStream.h"

namespace StdLib {

class IStreamIn : public IBaseStream {
public:
    // The number of bytes actually read; 0 when nothing could be read.
    virtual int ReadBuf(void* buffer, int count) = 0;
    // The unread bytes of a stream that holds its data in memory; null for the others.
    virtual const std::uint8_t* GetDataPtr() const { return nullptr; }
};

}  // namespace StdLib
