/*
 * Turns a Direct3D result code into readable text and logs it as a failed call. __RenderDXAssert
 * builds the entry and takes its ending from DXResultText, which looks the code up in a fixed
 * table and falls back to printing the number. The report logs and returns, so the caller still
 * has to give up on its own.
 */
#include "StdLibrary/IO/RenderDXAssert.h"

#include <cstdio>

#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace StdLib {

namespace {

// The code is unsigned because failure codes have the top bit set and, written in hex, would not
// fit an int32_t: E_FAIL is 0x80004005 here but -2147467259 as an HRESULT.
struct ResultName {
    uint32_t code;
    const char* name;
    const char* description;
};

// The entries are not in numeric order (0x88760876 stands before 0x8876086C), so a lookup has to
// scan, not bisect. Each code appears once; a second entry for the same code would never be
// reached. The text of D3DERR_OUTOFVIDEOMEMORY holds two line breaks, so its report spreads over
// three log lines.
constexpr ResultName kResults[] = {
    {0x00000000u, "D3D_OK", "No error occurred"},
    {0x0876086Fu, "D3DOK_NOAUTOGEN",
     "This is a success code. However, the autogeneration of mipmaps is not supported for this format"},
    {0x80004005u, "E_FAIL", "An undetermined error occurred inside the Direct3D subsystem"},
    {0x8007000Eu, "E_OUTOFMEMORY", "Direct3D could not allocate sufficient memory to complete the call"},
    {0x80070057u, "E_INVALIDARG", "An invalid parameter was passed to the returning function"},
    {0x8876017Cu, "D3DERR_OUTOFVIDEOMEMORY",
     "Direct3D does not have enough display memory to perform the operation.\n"
     "Free textures and surfaces the scene does not need,\n"
     "or lower the texture quality"},
    {0x88760818u, "D3DERR_WRONGTEXTUREFORMAT", "The pixel format of the texture surface is not valid"},
    {0x88760819u, "D3DERR_UNSUPPORTEDCOLOROPERATION",
     "The device does not support a specified texture-blending operation for color values"},
    {0x8876081Au, "D3DERR_UNSUPPORTEDCOLORARG",
     "The device does not support a specified texture-blending argument for color values"},
    {0x8876081Bu, "D3DERR_UNSUPPORTEDALPHAOPERATION",
     "The device does not support a specified texture-blending operation for the alpha channel"},
    {0x8876081Cu, "D3DERR_UNSUPPORTEDALPHAARG",
     "The device does not support a specified texture-blending argument for the alpha channel"},
    {0x8876081Du, "D3DERR_TOOMANYOPERATIONS",
     "The application is requesting more texture-filtering operations than the device supports"},
    {0x8876081Eu, "D3DERR_CONFLICTINGTEXTUREFILTER", "The current texture filters cannot be used together"},
    {0x8876081Fu, "D3DERR_UNSUPPORTEDFACTORVALUE", "The device does not support the specified texture factor value"},
    {0x88760821u, "D3DERR_CONFLICTINGRENDERSTATE", "The currently set render states cannot be used together"},
    {0x88760822u, "D3DERR_UNSUPPORTEDTEXTUREFILTER", "The device does not support the specified texture filter"},
    {0x88760826u, "D3DERR_CONFLICTINGTEXTUREPALETTE", "The current textures cannot be used simultaneously"},
    {0x88760827u, "D3DERR_DRIVERINTERNALERROR", "Internal driver error"},
    {0x88760866u, "D3DERR_NOTFOUND", "The requested item was not found"},
    {0x88760867u, "D3DERR_MOREDATA", "There is more data available than the specified buffer size can hold"},
    {0x88760868u, "D3DERR_DEVICELOST", "The device has been lost but cannot be reset at this time"},
    {0x88760869u, "D3DERR_DEVICENOTRESET", "The device has been lost but can be reset at this time"},
    {0x8876086Au, "D3DERR_NOTAVAILABLE", "This device does not support the queried technique"},
    {0x88760876u, "D3DERR_INVALIDDEVICE", "The requested device type is not valid"},
    {0x8876086Cu, "D3DERR_INVALIDCALL",
     "The method call is invalid. For example, a method's parameter may not be a valid pointer"},
};

}  // namespace

std::string DXResultText(HRESULT result) {
    const uint32_t code = static_cast<uint32_t>(result);
    for (const ResultName& known : kResults)
        if (known.code == code) return std::string(known.name) + " (" + known.description + ")";
    // The longest text, eight hex digits and an eleven-character negative number, takes 29
    // characters and the terminator, so 48 is enough. A result of -1 gives "code=0xffffffff (-1)".
    char text[48];
    std::snprintf(text, sizeof text, "code=0x%08x (%d)", code, static_cast<int>(result));
    return text;
}

// The result is not tested: a success code passed here is reported as failed too.
void __RenderDXAssert(HRESULT result, const char* call, const char* file, int line) {
    ErrorStream() << LOG_PREFIX("StdLibrary") << file << "(" << line << ") " << call << " failed, "
                  << DXResultText(result) << '\n';
}

}  // namespace StdLib
