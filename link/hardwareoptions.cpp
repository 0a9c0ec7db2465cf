/*
 * Maps each hardware option to its allowed values, command code, report name, wire byte and
 * expected answer, and builds the frame payload for one option and value. hardwarePayload checks
 * the range through hardwareValueByte, turns the value into its byte, and passes that byte twice
 * with the option's command code to commandPayload. expectedHardwareAnswer uses
 * hardwareAcknowledgement to choose between the acknowledgement byte and the value byte echoed
 * back. Nothing here keeps state.
 */
#include "link/hardwareoptions.h"

namespace {
// Rotation choice 2 is the cross's code 3.
constexpr std::uint8_t kRotationCodes[] = {0x00, 0x01, 0x03};
} // namespace

HardwareValueRange hardwareValueRange(HardwareOption option)
{
    switch (option) {
    case HardwareOption::Outline:
        return {0, 1};
    case HardwareOption::Temperature:
        return {-10, 10};
    case HardwareOption::DriverStyle:
        return {0, 1};
    case HardwareOption::Rotation:
        return {0, 2};
    }
    // Reached only for a value outside the enumerators, such as a cast integer; the default range
    // then holds only 0.
    return {};
}

CommandCode hardwareCommandCode(HardwareOption option)
{
    switch (option) {
    case HardwareOption::Outline:
        return CommandCode::OutlineStyle;
    case HardwareOption::Temperature:
        return CommandCode::TemperatureCorrection;
    case HardwareOption::DriverStyle:
        return CommandCode::DriverStyle;
    case HardwareOption::Rotation:
        return CommandCode::Rotation;
    }
    return CommandCode::OutlineStyle;
}

QString hardwareOptionName(HardwareOption option)
{
    switch (option) {
    case HardwareOption::Outline:
        return QStringLiteral("outline");
    case HardwareOption::Temperature:
        return QStringLiteral("temperature");
    case HardwareOption::DriverStyle:
        return QStringLiteral("driver");
    case HardwareOption::Rotation:
        return QStringLiteral("rotation");
    }
    return {};
}

std::optional<std::uint8_t> hardwareValueByte(HardwareOption option, int value)
{
    // The range is checked first, so the index into kRotationCodes below stays within 0..2 and no
    // cast meets a value it would cut short.
    if (!hardwareValueRange(option).contains(value))
        return std::nullopt;
    switch (option) {
    case HardwareOption::Outline:
        return std::uint8_t(value);
    case HardwareOption::Temperature:
        return std::uint8_t(value & 0xFF); // two's complement: -1 gives FF
    case HardwareOption::DriverStyle:
        // DriverStyle choice 0 goes as 1 and choice 1 as 2.
        return std::uint8_t(value + 1);
    case HardwareOption::Rotation:
        return kRotationCodes[value];
    }
    return std::nullopt;
}

QByteArray hardwarePayload(const QString &serial, HardwareOption option, int value)
{
    const std::optional<std::uint8_t> byte = hardwareValueByte(option, value);
    // A value out of range gives an empty payload, not a frame, so callers can test isEmpty()
    // before writing.
    if (!byte)
        return {};
    // The byte goes twice: temperature -3 gives FD FD after the serial and code.
    return commandPayload(serial, hardwareCommandCode(option), QByteArray(2, char(*byte)));
}

HardwareAcknowledgement hardwareAcknowledgement(HardwareOption option)
{
    switch (option) {
    case HardwareOption::Outline:
    case HardwareOption::Temperature:
        return HardwareAcknowledgement::Acknowledged;
    case HardwareOption::DriverStyle:
    case HardwareOption::Rotation:
        return HardwareAcknowledgement::Echoed;
    }
    return HardwareAcknowledgement::Acknowledged;
}

std::uint8_t expectedHardwareAnswer(HardwareOption option, int value)
{
    switch (hardwareAcknowledgement(option)) {
    case HardwareAcknowledgement::Acknowledged:
        return framing::Acknowledged;
    case HardwareAcknowledgement::Echoed:
        // Only a value out of range has no byte; it then falls back to the acknowledgement byte.
        return hardwareValueByte(option, value).value_or(framing::Acknowledged);
    }
    return framing::Acknowledged;
}
