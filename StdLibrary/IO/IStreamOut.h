#pragma once
#include "StdLibrary/IO/IBaseStream.h"

namespace StdLib {

class IStreamOut : public IBaseStream {
public:
    // The number of bytes actually written.
    virtual int Write(const void* data, int count) = 0;
};

}  // namespace StdLib
