/*
 * Writes a session message as one text block named after its kind, and reads such a block back
 * from the bytes of another peer. The text, location and card checks set the limits a decoded
 * message must keep: each returns false at its first failure, with the reason in `error`. Decoding
 * parses the whole block first, then applies the checks for its kind, and hands the message over
 * only when all of them pass. Encoding applies none of these limits, so a message over them is
 * written here and refused by the decoder.
 */
#include "engine/net/PeerMessage.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Multiplayer {

namespace {

// These words are the block names on the wire. DecodePeerMessage compares against the same
// literals, so a kind added or renamed here needs the same change there, or its messages are
// refused as unknown.
const char* KindName(PeerMessage::eKind kind) {
    switch (kind) {
        case PeerMessage::eKind::Join: return "join";
        case PeerMessage::eKind::Card: return "card";
        case PeerMessage::eKind::Chat: return "chat";
        case PeerMessage::eKind::Kingdom: return "kingdom";
        case PeerMessage::eKind::Ready: return "ready";
        case PeerMessage::eKind::Leave: return "leave";
    }
    return "";
}

bool Fail(string& error, string why) {
    error = std::move(why);
    return false;
}

}  // namespace

// The limit counts bytes, not characters, so text with multi-byte characters reaches it sooner.
// `what` opens the error text; `error` is left alone when the text passes.
bool CheckText(const string& what, const string& text, std::size_t maxBytes, bool mayBeEmpty, string& error) {
    if (text.empty() && !mayBeEmpty) return Fail(error, what + " is empty");
    if (text.size() > maxBytes) return Fail(error, format("%1% longer than %2% bytes", what, maxBytes));
    // Read as unsigned, bytes from 0x80 up pass; as a signed char they would be negative and
    // refused as below 0x20. Tabs and line breaks count as control characters here.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return Fail(error, what + " holds a control character");
    return true;
}

// Splits at the first colon: "maps:first" gives the folder "maps" and the name "first".
bool CheckLocation(const string& location, string& error) {
    if (!CheckText("location", location, MAX_LOCATION_BYTES, false, error)) return false;
    const std::size_t colon = location.find(':');
    // Neither part may be empty, so ":first" and "maps:" both fail; folder.front() further down
    // relies on this.
    if (colon == string::npos || colon == 0 || colon + 1 == location.size())
        return Fail(error, "location \"" + location + "\" is not \"folder:name\"");
    const string folder = location.substr(0, colon);
    const string name = location.substr(colon + 1);
    // A second colon always lands in the name, so "a:b:c" is refused here for its name "b:c".
    if (name.find_first_of("/\\:") != string::npos || name == "." || name == "..")
        return Fail(error, "location \"" + location + "\" names no mission");
    // The folder lies below "/map/": no way out of it, no absolute, profile or drive path.
    if (folder.front() == '/' || folder.front() == '\\' || folder.front() == '@' || folder.find(':') != string::npos ||
        xIo::xRepository::Name("/map/" + folder).empty() || folder.find("..") != string::npos)
        return Fail(error, "location \"" + location + "\" leaves the repository");
    return true;
}

// The password and the version may be empty, the session name and the location may not. The card's
// id is not looked at here; DecodePeerMessage parses it.
bool CheckCard(const GameSessionCard& card, string& error) {
    if (!CheckText("session name", card.name, MAX_SESSION_NAME_BYTES, false, error)) return false;
    if (!CheckText("password", card.password, MAX_PASSWORD_BYTES, true, error)) return false;
    if (!CheckLocation(card.location, error)) return false;
    if (card.maxPlayers < 1 || card.maxPlayers > MAX_PLAYERS)
        return Fail(error, format("maximum of players %1% outside 1..%2%", card.maxPlayers, MAX_PLAYERS));
    if (!CheckText("version", card.version, MAX_VERSION_BYTES, true, error)) return false;
    if (card.competitionMode < 0 || card.competitionMode > 3)
        return Fail(error, format("competition mode %1% outside 0..3", card.competitionMode));
    return true;
}

string EncodePeerMessage(const PeerMessage& message) {
    xIo::eMemoryStream stream(128);
    xIo::xSdl::eWriter writer(stream);
    writer.begb(KindName(message.kind));
    switch (message.kind) {
        case PeerMessage::eKind::Join: writer << message.name << message.password; break;
        case PeerMessage::eKind::Chat: writer << message.text; break;
        case PeerMessage::eKind::Kingdom: writer << message.name; break;
        case PeerMessage::eKind::Card: {
            const GameSessionCard& card = message.found.card;
            // The fields carry no names, so their order is the format: the card branch of
            // DecodePeerMessage must read them in exactly this order.
            writer << GUIDToStr(card.id) << card.name << card.password << card.location << card.maxPlayers << card.version
                   << card.competitionMode << message.found.players << static_cast<unsigned int>(message.found.status);
            break;
        }
        // These kinds have no fields; the block's name is the whole message.
        case PeerMessage::eKind::Ready:
        case PeerMessage::eKind::Leave: break;
    }
    writer.endbl();
    writer.Close();
    return stream.Take();
}

// `message` is assigned only at the end, so on failure the caller's copy keeps its old contents.
// Oversized input is refused before any parsing.
bool DecodePeerMessage(const string& bytes, PeerMessage& message, string& error) {
    if (bytes.size() > MAX_MESSAGE_BYTES) return Fail(error, format("message of %1% bytes, more than %2%", bytes.size(), MAX_MESSAGE_BYTES));
    PeerMessage read;
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, "<peer message>");
        const string kind = reader.EnterBlock();
        if (kind == "join") {
            read.kind = PeerMessage::eKind::Join;
            reader >> read.name >> read.password;
        } else if (kind == "chat") {
            read.kind = PeerMessage::eKind::Chat;
            reader >> read.text;
        } else if (kind == "kingdom") {
            read.kind = PeerMessage::eKind::Kingdom;
            reader >> read.name;
        } else if (kind == "ready") {
            read.kind = PeerMessage::eKind::Ready;
        } else if (kind == "leave") {
            read.kind = PeerMessage::eKind::Leave;
        } else if (kind == "card") {
            read.kind = PeerMessage::eKind::Card;
            GameSessionCard& card = read.found.card;
            const string id = reader.GetString();
            if (!StrToGUID(id, card.id)) reader.Fail("session id \"" + id + "\" is no GUID");
            unsigned int status = 0;
            reader >> card.name >> card.password >> card.location >> card.maxPlayers >> card.version >> card.competitionMode >>
                read.found.players >> status;
            read.found.status = status;
        } else {
            reader.Fail("unknown message \"" + kind + "\"");
        }
        // Catches a block with more fields than its kind takes, which for "ready" and "leave"
        // means any field at all.
        if (!reader.End()) reader.Fail("fields left unread");
        reader.endb();
        if (!reader.CheckEOF()) reader.Fail("data after the message");
    } catch (const std::exception& failure) {
        return Fail(error, failure.what());
    }
    switch (read.kind) {
        case PeerMessage::eKind::Join:
            if (!CheckText("player name", read.name, MAX_NAME_BYTES, false, error) ||
                !CheckText("password", read.password, MAX_PASSWORD_BYTES, true, error))
                return false;
            break;
        case PeerMessage::eKind::Chat:
            if (!CheckText("chat text", read.text, MAX_CHAT_BYTES, false, error)) return false;
            break;
        case PeerMessage::eKind::Kingdom:
            // A kingdom name may take twice the bytes of a player name.
            if (!CheckText("kingdom name", read.name, MAX_NAME_BYTES * 2, false, error)) return false;
            break;
        case PeerMessage::eKind::Card:
            if (!CheckCard(read.found.card, error)) return false;
            // CheckCard has already bounded maxPlayers, so the count is held to a valid maximum:
            // with 4 places, 0 to 4 players pass and 5 fail.
            if (read.found.players < 0 || read.found.players > read.found.card.maxPlayers)
                return Fail(error, format("%1% players in a session of %2%", read.found.players, read.found.card.maxPlayers));
            break;
        case PeerMessage::eKind::Ready:
        case PeerMessage::eKind::Leave: break;
    }
    message = std::move(read);
    return true;
}

}  // namespace Game::Multiplayer
