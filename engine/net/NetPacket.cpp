/*
 * Turns an ePacket into the bytes of one datagram and back. Encoding switches on the kind and
 * appends that kind's fields through a writer. Decoding makes the same switch with a reader that
 * remembers its first failure, so field reads can follow one another unchecked and the verdict
 * falls once at the end. The two switches, like the pair of client helpers, must name the same
 * fields in the same order and width, since no tag or field name travels with the bytes. Limits
 * and cross-field rules are enforced when decoding only.
 */
#include "engine/net/NetPacket.h"

#include <cstring>

#include "engine/core/Format.h"
#include "engine/net/PeerMessage.h"

namespace Game::Multiplayer::Net {

namespace {

class ePacketWriter {
public:
    void U8(uint8_t v) { m_bytes.push_back(static_cast<char>(v)); }
    // Low byte first whatever the machine's own order: 0x1234 goes out as 34 12. U32 builds on
    // this, sending its low half first.
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    // The length written is the clamped one, so prefix and bytes agree even for a text that is
    // cut.
    void Bytes(const string& text) {
        // Longer texts never reach the writer: the reader would refuse them.
        const std::size_t n = text.size() > 0xFFFF ? 0xFFFF : text.size();
        U16(static_cast<uint16_t>(n));
        m_bytes.append(text, 0, n);
    }
    // No length goes before an id: both sides take its fixed size from the type.
    void Guid(const GUID& id) { m_bytes.append(reinterpret_cast<const char*>(id.data()), id.size()); }
    // Moves the buffer out, so this is the writer's last call.
    string Take() { return std::move(m_bytes); }

private:
    string m_bytes;
};

// Reads fields from the front; the first failure is kept and every later read answers zero.
class ePacketReader {
public:
    // Borrows the bytes without copying them, so the buffer must outlive the reader.
    ePacketReader(const void* data, std::size_t size) : m_at(static_cast<const uint8_t*>(data)), m_left(size) {}

    bool Ok() const { return m_error.empty(); }
    const string& Error() const { return m_error; }
    // Keeps the first reason, as later ones would only be consequences of it. The reason must not
    // be empty, because Ok() tells failure by the text alone. The constant false lets a caller
    // fail and return in one statement.
    bool Fail(string why) {
        if (m_error.empty()) m_error = std::move(why);
        return false;
    }
    std::size_t Left() const { return m_left; }

    uint8_t U8(const char* what) {
        if (!Take(1, what)) return 0;
        // Take has already moved m_at past the field, so the bytes just taken lie at negative
        // offsets. The wider reads work the same way.
        return m_at[-1];
    }
    uint16_t U16(const char* what) {
        if (!Take(2, what)) return 0;
        return static_cast<uint16_t>(m_at[-2] | (m_at[-1] << 8));
    }
    uint32_t U32(const char* what) {
        if (!Take(4, what)) return 0;
        // Each byte is widened to unsigned before its shift: a plain int could not hold a top byte
        // of 0x80 or more shifted by 24.
        return static_cast<uint32_t>(m_at[-4]) | (static_cast<uint32_t>(m_at[-3]) << 8) |
               (static_cast<uint32_t>(m_at[-2]) << 16) | (static_cast<uint32_t>(m_at[-1]) << 24);
    }
    bool Bool(const char* what) {
        const uint8_t v = U8(what);
        // After an earlier failure U8 answers 0, which passes here and comes back as false.
        if (v > 1) Fail(format("%1% is %2%, not 0 or 1", what, int(v)).str());
        return v == 1;
    }
    // Raw bytes of at most `limit`.
    string Bytes(const char* what, std::size_t limit) {
        const uint16_t n = U16(what);
        if (!Ok()) return {};
        // The announced length is held against the limit before the bytes are looked for, so an
        // oversized text is reported as too long even when the packet also ends early.
        if (n > limit) {
            Fail(format("%1% longer than %2% bytes", what, limit).str());
            return {};
        }
        if (!Take(n, what)) return {};
        return string(reinterpret_cast<const char*>(m_at - n), n);
    }
    // A text a person reads: no control characters; empty only when allowed.
    string Text(const char* what, std::size_t limit, bool mayBeEmpty) {
        string text = Bytes(what, limit);
        string why;
        // CheckText runs only on a text that was really read; otherwise the empty result of a
        // failed read would be judged in its place. A refused text is still returned, so callers
        // must go by Ok() and not by the value.
        if (Ok() && !CheckText(what, text, limit, mayBeEmpty, why)) Fail(why);
        return text;
    }
    GUID Guid(const char* what) {
        GUID id{};
        if (Take(id.size(), what)) std::memcpy(id.data(), m_at - id.size(), id.size());
        return id;
    }

private:
    // The one place that advances the reader. It compares the size with what is left before moving
    // the pointer, so m_at never passes the end, and a refused read consumes nothing. Zero bytes
    // succeed, which is how an empty text is read.
    bool Take(std::size_t n, const char* what) {
        if (!Ok()) return false;
        if (n > m_left) return Fail(format("the packet ends inside %1%", what).str());
        m_at += n;
        m_left -= n;
        return true;
    }

    const uint8_t* m_at;
    std::size_t m_left;
    string m_error;
};

// The network handle is not sent; ReadClient works it out from the id. Team is cut to one byte
// here.
void WriteClient(ePacketWriter& w, const SessionClient& c) {
    w.U32(c.id);
    w.Bytes(c.Name);
    w.U8(static_cast<uint8_t>(c.Team));
    w.U8(c.Ready ? 1 : 0);
    w.Bytes(c.kingdom);
}

SessionClient ReadClient(ePacketReader& r) {
    SessionClient c;
    c.id = r.U32("client id");
    if (c.id == NO_CLIENT) r.Fail("a client without an id");
    c.Name = r.Text("player name", MAX_NAME_BYTES, true);
    c.Team = r.U8("team");
    // Team 0 passes as well as 1 to MAX_PLAYERS.
    if (c.Team > MAX_PLAYERS) r.Fail(format("team %1% outside 0..%2%", c.Team, MAX_PLAYERS).str());
    c.Ready = r.Bool("ready");
    c.kingdom = r.Text("kingdom name", MAX_NAME_BYTES * 2, true);
    // Derived from the id, so each receiver gets the same handle for a client: id 2 gives 0x1002.
    c.networkHandle = 0x1000 + c.id;
    return c;
}

}  // namespace

// Checks nothing beyond the writer's clamp on texts: counts and small numbers are narrowed to
// their field width as they stand. A caller must keep to the limits itself, or the receiver's
// DecodePacket refuses the packet.
string EncodePacket(const ePacket& p) {
    ePacketWriter w;
    w.U8(static_cast<uint8_t>(p.kind));
    switch (p.kind) {
        case eKind::Message:
        case eKind::Bye:
        case eKind::Note: w.Bytes(p.text); break;
        case eKind::Snapshot: {
            const eSnapshot& s = p.snapshot;
            w.U8(s.inSession ? 1 : 0);
            // Outside a session the snapshot ends here, two bytes in all: the kind and a 0.
            if (!s.inSession) break;
            w.Guid(s.card.id);
            w.Bytes(s.card.name);
            w.Bytes(s.card.location);
            w.U8(static_cast<uint8_t>(s.card.maxPlayers));
            w.Bytes(s.card.version);
            w.U8(static_cast<uint8_t>(s.card.competitionMode));
            w.U8(s.started ? 1 : 0);
            w.U8(s.paused ? 1 : 0);
            w.U32(s.you);
            w.U8(static_cast<uint8_t>(s.clients.size()));
            for (const SessionClient& c : s.clients) WriteClient(w, c);
            break;
        }
        case eKind::Reply:
            w.U32(static_cast<uint32_t>(p.replyId));
            w.U8(static_cast<uint8_t>(p.payload));
            switch (p.payload) {
                case ePayload::None: break;
                case ePayload::Client: WriteClient(w, p.client); break;
                case ePayload::ClientId: w.U32(p.clientId); break;
                case ePayload::Chat:
                    w.Bytes(p.sender);
                    w.Bytes(p.body);
                    break;
                case ePayload::Kingdom:
                    w.U32(p.clientId);
                    w.Bytes(p.body);
                    break;
                case ePayload::Text: w.Bytes(p.body); break;
                case ePayload::Lag:
                    w.U8(p.lag ? 1 : 0);
                    w.U32(p.clientId);
                    break;
            }
            break;
        case eKind::Start:
            w.U32(p.seedState);
            w.U32(p.seedCounter);
            w.Bytes(p.options);
            w.U8(static_cast<uint8_t>(p.kingdoms.size()));
            for (const string& kingdom : p.kingdoms) w.Bytes(kingdom);
            break;
        case eKind::Wait:
        case eKind::Refresh: break;
        case eKind::Turn:
            w.U32(p.step);
            w.U32(p.clientId);
            w.U16(static_cast<uint16_t>(p.actions.size()));
            for (const string& action : p.actions) w.Bytes(action);
            break;
        case eKind::Hash:
            w.U32(p.quant);
            w.U32(p.hash);
            break;
        case eKind::Desync: w.U32(p.quant); break;
        case eKind::Depart:
            w.U32(p.clientId);
            w.U32(p.step);
            break;
        case eKind::Left:
            w.U32(p.clientId);
            w.Bytes(p.sender);
            w.Bytes(p.text);
            break;
    }
    return w.Take();
}

// Fills a local packet and moves it to the caller's only after the last check, so a failure
// halfway leaves the caller's packet as it was.
bool DecodePacket(const void* data, std::size_t size, ePacket& packet, string& error) {
    if (size > MAX_PACKET_BYTES) {
        error = format("packet of %1% bytes, more than %2%", size, MAX_PACKET_BYTES).str();
        return false;
    }
    // Without this case the kind would read as 0 and be reported as an unknown kind.
    if (size == 0) {
        error = "an empty packet";
        return false;
    }
    ePacketReader r(data, size);
    ePacket p;
    const uint8_t kind = r.U8("kind");
    // The range test makes the cast below yield a named kind. It relies on the kinds being
    // numbered without gaps from Message to Note: one added after Note needs this bound moved.
    if (kind < static_cast<uint8_t>(eKind::Message) || kind > static_cast<uint8_t>(eKind::Note)) {
        error = format("unknown packet kind %1%", int(kind)).str();
        return false;
    }
    p.kind = static_cast<eKind>(kind);
    switch (p.kind) {
        // Read as raw bytes rather than as Text, since a session message may hold control
        // characters.
        case eKind::Message: p.text = r.Bytes("session message", MAX_MESSAGE_BYTES); break;
        case eKind::Bye: p.text = r.Text("reason", MAX_TEXT_BYTES, true); break;
        case eKind::Note: p.text = r.Text("note", MAX_TEXT_BYTES, true); break;
        case eKind::Snapshot: {
            eSnapshot& s = p.snapshot;
            s.inSession = r.Bool("in session");
            if (!s.inSession) break;
            s.card.id = r.Guid("session id");
            // The card's texts are read raw, with only their lengths bounded; CheckCard judges the
            // card as a whole once its fields are in.
            s.card.name = r.Bytes("session name", MAX_SESSION_NAME_BYTES);
            s.card.location = r.Bytes("location", MAX_LOCATION_BYTES);
            s.card.maxPlayers = r.U8("maximum of players");
            s.card.version = r.Bytes("version", MAX_VERSION_BYTES);
            s.card.competitionMode = r.U8("competition mode");
            string why;
            if (r.Ok() && !CheckCard(s.card, why)) r.Fail(why);
            s.started = r.Bool("started");
            s.paused = r.Bool("paused");
            s.you = r.U32("own client id");
            const uint8_t count = r.U8("client count");
            // Tested against the card's own maximum, read just above. A count of 0 is refused too,
            // as the receiver must itself be listed.
            if (r.Ok() && (count < 1 || count > s.card.maxPlayers))
                r.Fail(format("%1% clients in a session of %2%", int(count), s.card.maxPlayers).str());
            // A client whose read fails is still appended, but the loop then stops and the whole
            // packet is discarded.
            for (int i = 0; r.Ok() && i < count; ++i) s.clients.push_back(ReadClient(r));
            bool mine = false;
            for (std::size_t i = 0; r.Ok() && i < s.clients.size(); ++i) {
                mine = mine || s.clients[i].id == s.you;
                // Compares each client with those before it, so every pair is met once. A repeated
                // id would make lookups by id ambiguous.
                for (std::size_t j = 0; j < i; ++j)
                    if (s.clients[j].id == s.clients[i].id) r.Fail(format("client %1% listed twice", s.clients[i].id).str());
            }
            if (r.Ok() && !mine) r.Fail(format("own client %1% is not in the session", s.you).str());
            break;
        }
        case eKind::Reply: {
            p.replyId = static_cast<int32_t>(r.U32("reply id"));
            // The library's replies only: a peer cannot send the game any other event.
            if (r.Ok() && (p.replyId < 7100000 || p.replyId > 7100199)) r.Fail(format("reply id %1% is none of the library's", p.replyId).str());
            const uint8_t payload = r.U8("payload kind");
            // Lag is the last payload kind, so this bound must move with any kind added after it.
            // A value refused here matches no case below, and a failed read gives 0, which is
            // None; either way no payload is read.
            if (r.Ok() && payload > static_cast<uint8_t>(ePayload::Lag)) r.Fail(format("unknown payload kind %1%", int(payload)).str());
            p.payload = static_cast<ePayload>(payload);
            switch (p.payload) {
                case ePayload::None: break;
                case ePayload::Client: p.client = ReadClient(r); break;
                case ePayload::ClientId: p.clientId = r.U32("client id"); break;
                case ePayload::Chat:
                    p.sender = r.Text("chat sender", MAX_NAME_BYTES, true);
                    p.body = r.Text("chat text", MAX_CHAT_BYTES, false);
                    break;
                case ePayload::Kingdom:
                    p.clientId = r.U32("client id");
                    p.body = r.Text("kingdom name", MAX_NAME_BYTES * 2, false);
                    break;
                case ePayload::Text: p.body = r.Text("text", MAX_TEXT_BYTES, true); break;
                case ePayload::Lag:
                    p.lag = r.Bool("lag");
                    p.clientId = r.U32("client id");
                    break;
            }
            break;
        }
        case eKind::Start: {
            p.seedState = r.U32("seed state");
            p.seedCounter = r.U32("seed counter");
            p.options = r.Bytes("options", MAX_OPTIONS_BYTES);
            const uint8_t count = r.U8("kingdom count");
            // Bounds the count before the loop, so a large number cannot make the list grow.
            if (r.Ok() && count > MAX_PLAYERS) r.Fail(format("%1% kingdoms of players, more than %2%", int(count), MAX_PLAYERS).str());
            for (int i = 0; r.Ok() && i < count; ++i) p.kingdoms.push_back(r.Text("kingdom name", MAX_NAME_BYTES * 2, false));
            break;
        }
        case eKind::Wait:
        case eKind::Refresh: break;
        case eKind::Turn: {
            p.step = r.U32("step");
            p.clientId = r.U32("client id");
            const uint16_t count = r.U16("action count");
            // The count and each action have their own limits, but the packet's size binds first:
            // 64 actions of 4096 bytes would be 262144 bytes, four times what a packet may hold.
            if (r.Ok() && count > MAX_ACTIONS_PER_TURN)
                r.Fail(format("%1% actions in one step, more than %2%", count, MAX_ACTIONS_PER_TURN).str());
            for (int i = 0; r.Ok() && i < count; ++i) {
                string action = r.Bytes("user action", MAX_ACTION_BYTES);
                // An empty action costs two bytes of length and carries nothing to execute, so it
                // fails the whole packet.
                if (r.Ok() && action.empty()) r.Fail("an empty user action");
                p.actions.push_back(std::move(action));
            }
            break;
        }
        case eKind::Hash:
            p.quant = r.U32("quant");
            p.hash = r.U32("hash");
            break;
        case eKind::Desync: p.quant = r.U32("quant"); break;
        case eKind::Depart:
            p.clientId = r.U32("client id");
            p.step = r.U32("step");
            break;
        case eKind::Left:
            p.clientId = r.U32("client id");
            p.sender = r.Text("leaver's name", MAX_NAME_BYTES, true);
            p.text = r.Text("reason", MAX_TEXT_BYTES, true);
            break;
    }
    // Also catches fields sent with a kind that has none: a Wait packet of 3 bytes fails with 2
    // bytes left over.
    if (r.Ok() && r.Left() > 0) r.Fail(format("%1% bytes after the packet", r.Left()).str());
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    packet = std::move(p);
    return true;
}

}  // namespace Game::Multiplayer::Net
