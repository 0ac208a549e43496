/*
 * Builds and reports the messages for an extender that an entity should have but lacks: one
 * function logs the error and returns the text, the other also throws it, so the log and the
 * exception carry the same words.
 */
#include "Game/EntityExtenders/ExtenderLookup.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game {

string MissingExtenderText(std::string_view className) {
    return "Cannot find '" + string(className) + "' extender. Check '.def' file for errors";
}

string ReportMissingExtenderText(const xEntity::eEntity* entity, std::string_view source, int line, std::string_view what) {
    // The entity may be null here, since EntityToString has a text for that.
    const string text =
        format("%1% - %2%: expression failed: extender != NULL", Utility::EntityToString(entity), string(what)).str();
    xDebug::Error(source, line, text);
    return text;
}

void ReportMissingExtender(const xEntity::eEntity* entity, std::string_view source, int line, std::string_view what) {
    // The error is logged while the argument is built, so it is on record even if a caller catches
    // the exception.
    throw EMissingExtender(ReportMissingExtenderText(entity, source, line, what));
}

}  // namespace Game
