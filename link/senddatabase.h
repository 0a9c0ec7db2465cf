#pragma once

#include "program/sendkind.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The record of one send: the chosen crosses and the setting texts that the
// brightness and opening-hours windows prepare before the transfer starts.
struct SendDatabase {
    static constexpr int MaxCrosses = 61;

    int Count = 0;                                // selected crosses, 0..61
    std::array<QString, MaxCrosses> Number;       // their serial numbers, in selection order
    std::array<std::uint8_t, MaxCrosses> Style{}; // one byte per cross, 0 when selected
    QByteArray Brightness;                        // brightness payload tail
    QByteArray Timeness;                          // opening-hours text
    QByteArray TimeStop;                          // daily switch-off text
    QByteArray TimeStart;                         // daily switch-on text
};
