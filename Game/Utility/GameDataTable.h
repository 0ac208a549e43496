#pragma once
// Reading a shipped game-data table (an XML document of the repository, text or binary) so that
// every fault of it names the file: the document library's exceptions leave with their own class
// and the file's name in front of their text.
//
//     TXML::Document document;
//     Utility::LoadGameDataTable(document, "/gamedata/units/rpg_params.xml");
//     Utility::WithFileName("/gamedata/units/rpg_params.xml", [&] { Fill(document.GetRoot()); });
#include <functional>
#include <string>

namespace TXML {
class Document;
class Node;
}  // namespace TXML

namespace Utility {

// Loads the resource into the document; a resource that does not open throws EFileIOException
// "Cannot load TXML from not opened stream '<name>'!".
void LoadGameDataTable(TXML::Document& document, const std::string& name);
// Runs the work; a document-library exception it throws is thrown again, of the same class, as
// "<file>: <text>".
void WithFileName(const std::string& file, const std::function<void()>& work);

// A required attribute of a game-data node; a missing one throws EValueNotFound.
const std::string& RequiredAttrString(const TXML::Node& node, const char* name);
float RequiredAttrFloat(const TXML::Node& node, const char* name);

}  // namespace Utility
