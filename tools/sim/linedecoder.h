#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The receiving side of a cross: cuts the bytes of the serial line into the
// pieces a cross reacts to. Written from the cross's point of view, with no
// knowledge of how the editor builds its frames: lengths come from the command
// codes, blocks are unescaped and their markers checked here, so that a frame
// built wrongly shows up as a defect instead of being read the way it was
// meant.
//
// Command frames: a preamble 55 FF 55 opens a session in which any number of
// payloads (FF 00, address, code, data) follow. Setting commands end with the
// trailer FF 28; program items end with FF 27 and are followed by the next
// payload or by a lone trailer. A session lasts until another framing starts.

enum class Framing {
    Command, // FF 00, address, code, data
    Block,   // 7E, escaped body, 7E
    Word,    // a raw ASCII word: "Startdisplay" or the service sequence
    Trailer, // a lone FF 28: the end of a transfer or the trailer after a schedule
    Noise,   // bytes that start nothing a cross knows
};

struct LineUnit {
    Framing framing = Framing::Noise;
    QByteArray raw;        // the bytes as they came (with the preamble before it), escaped for blocks
    QString address;       // command and block frames
    std::uint8_t code = 0; // command code, item sequence number or block command
    // Command frames: the bytes after the code, trailer excluded. Blocks: the
    // unescaped bytes between the block command and the CRC. Words: the word.
    QByteArray data;
    QString defect; // why the framing is broken; such a unit is never answered
};

namespace crossline {
constexpr int AddressLength = 10;
constexpr int ItemRecordLength = 26; // date window .. showlab, before the item code
constexpr int SmallPageBytes = 96;   // 48 x 16
constexpr int LargePageBytes = 216;  // 72 x 24
QByteArray startDisplayWord();       // "Startdisplay"
QByteArray serviceWord();            // the seven bytes of the service sequence
} // namespace crossline

// The size of one text page the cross with this serial number displays: the
// large-display family (HD, its variant HT and the dealer aliases AH .. KH)
// shows 72 x 24 pages, every other cross 48 x 16.
int pageBytesOf(const QString &serial);

class LineDecoder
{
public:
    // Everything the bytes complete; an unfinished frame waits for more.
    QList<LineUnit> feed(QByteArrayView bytes);
    // After a silence: the unfinished frame is given up, as a defect.
    std::optional<LineUnit> giveUpIncomplete();
    bool holdsIncomplete() const { return !m_buffer.isEmpty(); }
    // A new adapter: nothing of the old line is kept.
    void reset();

private:
    struct Step {
        int consumed = 0; // 0: more bytes are needed
        std::optional<LineUnit> unit;
        std::optional<bool> session; // the session opens or ends here
    };

    Step next() const;
    Step commandFrame() const;
    Step blockFrame() const;

    QByteArray m_buffer;
    QByteArray m_preamble; // received, waiting for the frame it opens
    bool m_inSession = false;
};
