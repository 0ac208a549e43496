#include "engine/io/Sdl/Format.h"

#include "engine/io/DiskName.h"

namespace xIo::xSdl {

EFormat::EFormat(const std::string& resource, int line, int column, const std::string& message)
    : std::runtime_error(xRepository::DiskName(resource) + "(" + std::to_string(line) + "," + std::to_string(column) +
                         "): " + message),
      m_resource(resource),
      m_line(line),
      m_column(column),
      m_message(message) {}

}  // namespace xIo::xSdl
