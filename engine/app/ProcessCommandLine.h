#pragma once
// The process command line as one text, as the host hands it over (the program's path first,
// arguments separated by blanks, those with blanks in double quotes). Empty until set.
#include <string>
#include <vector>

namespace xApp {

void SetCommandLine(std::string text);
// Quotes the arguments that hold a blank or are empty.
void SetCommandLine(const std::vector<std::string>& arguments);
const std::string& GetCommandLineA();

}  // namespace xApp
