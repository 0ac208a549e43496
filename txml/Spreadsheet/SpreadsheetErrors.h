#pragma once
// The errors of the spreadsheet reader that callers tell apart from a file that cannot be read.
#include <stdexcept>
#include <string>

namespace XMLNotes {

// A sheet that the workbook does not hold.
class ENotFound : public std::runtime_error {
public:
    explicit ENotFound(const std::string& message) : std::runtime_error(message) {}
};

// A sheet whose content does not have the shape its reader expects.
class EIvalidData : public std::runtime_error {
public:
    explicit EIvalidData(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace XMLNotes
