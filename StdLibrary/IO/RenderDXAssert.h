#pragma once
// The report of a failed call of the picture codecs, in the words of the Direct3D results the
// game's code was written against: one line to the error log naming the caller's file and line,
// the call, and the result's name with its description.
#include <cstdint>
#include <string>

namespace StdLib {

using HRESULT = int32_t;

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);

// "<name> (<description>)" for the known results, else "code=0x%08x (%d)".
std::string DXResultText(HRESULT result);

// Writes "<prefix><file>(<line>) <call> failed, <result text>" to the error log.
void __RenderDXAssert(HRESULT result, const char* call, const char* file, int line);

}  // namespace StdLib
