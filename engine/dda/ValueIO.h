#pragma once
// One parameter's value in stored data and as text. A handler calls these with the context's
// reader or writer and value info (eContext::Reader, Writer, info):
//
//     if (ctx->RequireStore()) xDda::Store(*ctx->Writer(), cost, ctx->info);
//     if (ctx->RequireLoad())  xDda::Load(*ctx->Reader(), &cost, ctx->info);
//
// The value is one element of its item: {cost 2.5}. Integers whose value info names an enumeration
// are stored and exported by name ({type "Weapon"}); a name not in the list reads as -1, and a
// number is accepted too. Colours are stored as hexadecimal. Reading errors throw
// xIo::xSdl::EFormat (file, line, column).
#include "engine/core/Colors.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"

struct Vec2;
struct Vec3;

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xDda {

void Load(xIo::xSdl::eReader& reader, int* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, unsigned int* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, float* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, bool* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, string* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, eTag* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, eRGBAColor* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, Vec2* value, const eValueInfo& info = eValueInfo::ZERO);
void Load(xIo::xSdl::eReader& reader, Vec3* value, const eValueInfo& info = eValueInfo::ZERO);

void Store(xIo::xSdl::eWriter& writer, int value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, unsigned int value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, float value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, bool value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, const string& value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, const eTag& value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, eRGBAColor value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, const Vec2& value, const eValueInfo& info = eValueInfo::ZERO);
void Store(xIo::xSdl::eWriter& writer, const Vec3& value, const eValueInfo& info = eValueInfo::ZERO);

// Text forms: integers in decimal (an enumeration's name), floats through ToString, bools "1"/"0",
// texts and tags as they are, colours as 8 hexadecimal digits, 2-D points as the two floats with
// a space between ("3.5 -2.0"); stored, a point is its two floats in one item: {center 3.5 -2.0}.
void Export(int value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(unsigned int value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(float value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(bool value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(const string& value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(const eTag& value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(eRGBAColor value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(const Vec2& value, string& target, const eValueInfo& info = eValueInfo::ZERO);
void Export(const Vec3& value, string& target, const eValueInfo& info = eValueInfo::ZERO);

}  // namespace xDda
