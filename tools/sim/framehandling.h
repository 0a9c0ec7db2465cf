#pragma once

#include "tools/sim/crossstate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>

// What a cross makes of one frame addressed to it.
struct Handling {
    QJsonObject fields;               // what the frame says, for the log
    QString error;                    // the frame is wrong: nothing is kept and nothing answered
    std::optional<QByteArray> answer; // none: this frame is not answered
    bool changed = false;             // the cross's state changed

    static Handling rejected(QString why, QJsonObject fields = {})
    {
        Handling handling;
        handling.fields = std::move(fields);
        handling.error = std::move(why);
        return handling;
    }
};

// Setting commands: sync group, clock, brightness, schedules, configuration
// and the hardware options. `data` is what follows the code.
Handling handleSettingCommand(CrossState &state, std::uint8_t code, QByteArrayView data);

// A program item or one page of a text item under its sequence number.
// `pageBytes` is the page size of this cross.
Handling handleProgramItem(CrossState &state, int sequence, QByteArrayView data, int pageBytes);

// Upgrade blocks and the version query. A refused block changes nothing and is
// answered with a refusing status.
Handling handleBlock(CrossState &state, std::uint8_t command, const QString &address, QByteArrayView data,
                     bool refuse);

// Two-digit upper-case hex of a byte, as the log shows bytes.
QString hexOf(std::uint8_t byte);
