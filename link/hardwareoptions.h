#pragma once

#include "link/framecodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The four hardware options of one cross that the port window sets: outline
// style, temperature correction, LED driver style and display rotation. Each
// goes as one command frame carrying its byte twice. Pure computation.
//
// Values are the window's choices:
//   outline      0 "BB1", 1 "BB2"                    sent as is
//   temperature  -10..10 degrees                      sent in two's complement (-3 gives FD)
//   driver style 0 "DM13", 1 "595"                    sent as style + 1, echoed by the cross
//   rotation     0, 1, 2 (the three pictured turns)  sent as 0, 1, 3, echoed by the cross
enum class HardwareOption {
    Outline,
    Temperature,
    DriverStyle,
    Rotation,
};

struct HardwareValueRange {
    int minimum = 0;
    int maximum = 0;

    bool contains(int value) const { return value >= minimum && value <= maximum; }
};

HardwareValueRange hardwareValueRange(HardwareOption option);
CommandCode hardwareCommandCode(HardwareOption option);
// "outline", "temperature", "driver", "rotation": the step names of reports
// and the command-line tool's kinds.
QString hardwareOptionName(HardwareOption option);

// The byte a value goes on the wire as; nullopt for a value out of range.
std::optional<std::uint8_t> hardwareValueByte(HardwareOption option, int value);
// FF 00, serial, code, byte, byte; empty for a value out of range.
QByteArray hardwarePayload(const QString &serial, HardwareOption option, int value);

// How the cross acknowledges the option: 0xAA, or the byte itself echoed.
enum class HardwareAcknowledgement {
    Acknowledged,
    Echoed,
};
HardwareAcknowledgement hardwareAcknowledgement(HardwareOption option);
// The byte expected back for a value in range.
std::uint8_t expectedHardwareAnswer(HardwareOption option, int value);
