/*
 * Converts parameter values between memory, structured data and display text through three
 * overload sets: Load, Store and Export. Most types pass straight to the reader, the writer or
 * ToString. Enumerations, colours and points need their own forms, and what Store writes for them
 * is laid out so that Load can read it back.
 */
#include "engine/dda/ValueIO.h"

#include <algorithm>

#include "engine/core/ToString.h"
#include "engine/dda/Type.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xDda {

namespace {

// Null means that the number has no name, either because no enumeration is given or because it is
// out of range. Callers then fall back to the number itself. The pointer refers into the
// enumeration's list.
const string* EnumName(int value, const eValueInfo& info) {
    if (!info.names || value < 0 || value >= static_cast<int>(info.names->Names().size())) return nullptr;
    return &info.names->Names()[static_cast<std::size_t>(value)];
}

}  // namespace

void Load(xIo::xSdl::eReader& reader, int* value, const eValueInfo& info) {
    // The next token decides the form. With names {"None", "Weapon"}, a stored "weapon" gives 1,
    // an unknown name gives -1, and the number 7 is taken as 7 without a range check.
    if (info.names && reader.Peek() != xIo::xSdl::LEX_NUMBER) {
        *value = info.names->Find(reader.GetString());
        return;
    }
    reader >> *value;
}

void Load(xIo::xSdl::eReader& reader, unsigned int* value, const eValueInfo&) { reader >> *value; }
void Load(xIo::xSdl::eReader& reader, float* value, const eValueInfo&) { reader >> *value; }
void Load(xIo::xSdl::eReader& reader, bool* value, const eValueInfo&) { reader >> *value; }
void Load(xIo::xSdl::eReader& reader, string* value, const eValueInfo&) { reader >> *value; }
void Load(xIo::xSdl::eReader& reader, eTag* value, const eValueInfo&) { reader >> *value; }

void Load(xIo::xSdl::eReader& reader, eRGBAColor* value, const eValueInfo&) {
    // The colour is read as one packed 32-bit number and converted afterwards.
    unsigned int argb = 0;
    reader >> argb;
    *value = eRGBAColor(argb);
}

// Components are read in the order in which Store writes them; changing one side alone would swap
// coordinates.
void Load(xIo::xSdl::eReader& reader, Vec2* value, const eValueInfo&) { reader >> value->x >> value->y; }
void Load(xIo::xSdl::eReader& reader, Vec3* value, const eValueInfo&) { reader >> value->x >> value->y >> value->z; }

void Store(xIo::xSdl::eWriter& writer, int value, const eValueInfo& info) {
    // A value without a name, such as -1, is written as a number, which Load accepts, so it
    // survives a round trip.
    if (const string* name = EnumName(value, info)) writer << *name;
    else writer << value;
}

void Store(xIo::xSdl::eWriter& writer, unsigned int value, const eValueInfo&) { writer << value; }
void Store(xIo::xSdl::eWriter& writer, float value, const eValueInfo&) { writer << value; }
void Store(xIo::xSdl::eWriter& writer, bool value, const eValueInfo&) { writer << value; }
void Store(xIo::xSdl::eWriter& writer, const string& value, const eValueInfo&) { writer << value; }
void Store(xIo::xSdl::eWriter& writer, const eTag& value, const eValueInfo&) { writer << value; }

void Store(xIo::xSdl::eWriter& writer, eRGBAColor value, const eValueInfo&) {
    // The base is a state of the writer, so it is set back to decimal here; otherwise later
    // integers would come out in hexadecimal.
    writer << xIo::xSdl::hex << static_cast<unsigned int>(value) << xIo::xSdl::dec;
}

void Store(xIo::xSdl::eWriter& writer, const Vec2& value, const eValueInfo&) { writer << value.x << value.y; }
void Store(xIo::xSdl::eWriter& writer, const Vec3& value, const eValueInfo&) { writer << value.x << value.y << value.z; }

void Export(int value, string& target, const eValueInfo& info) {
    const string* name = EnumName(value, info);
    // Same fallback as Store: the name if there is one, otherwise the decimal number.
    target = name ? *name : ToString(value);
}

void Export(unsigned int value, string& target, const eValueInfo&) { target = ToString(value); }
void Export(float value, string& target, const eValueInfo&) { target = ToString(value); }
void Export(bool value, string& target, const eValueInfo&) { target = ToString(value); }
void Export(const string& value, string& target, const eValueInfo&) { target = value; }
void Export(const eTag& value, string& target, const eValueInfo&) { target = value.str(); }

void Export(eRGBAColor value, string& target, const eValueInfo&) {
    string digits = ToString(static_cast<unsigned int>(value), true);
    // Pads with leading zeros to eight digits: 0x1234 has four digits, gets four zeros and becomes
    // "00001234". The min keeps the unsigned subtraction from wrapping if the digits were ever
    // longer than eight.
    target = string(8 - std::min<std::size_t>(8, digits.size()), '0') + digits;
}

void Export(const Vec2& value, string& target, const eValueInfo&) {
    target = ToString(value.x) + " " + ToString(value.y);
}

void Export(const Vec3& value, string& target, const eValueInfo&) {
    target = ToString(value.x) + " " + ToString(value.y) + " " + ToString(value.z);
}

}  // namespace xDda
