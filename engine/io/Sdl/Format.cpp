/*
 * Builds the error text of the data reader and the shortened quotes inside it. The position goes
 * into what() while Message() stays bare, so a caller can add words and throw again without
 * repeating the position.
 */
#include "engine/io/Sdl/Format.h"

#include "engine/io/DiskName.h"
#include "engine/platform/TextCut.h"

namespace xIo::xSdl {

std::string QuotedPrefix(std::string_view text) { return xPlatform::CutText(text, QUOTED_LENGTH); }

std::string Quoted(std::string_view text) { return "\"" + QuotedPrefix(text) + "\""; }

EFormat::EFormat(const std::string& resource, int line, int column, const std::string& message)
    : std::runtime_error(xRepository::DiskName(resource) + "(" + std::to_string(line) + "," + std::to_string(column) +
                         "): " + message),
      m_resource(resource),
      m_line(line),
      m_column(column),
      m_message(message) {}

}  // namespace xIo::xSdl
