#pragma once

#include "app/settings/inivalues.h"

#include <QString>

// Sections, keys and defaults of vividivu.ini that several parts of the
// application read. Keys owned by one window live with that window.
namespace vividivu {

inline QString fileName()
{
    return QStringLiteral("vividivu.ini");
}

namespace system {
inline QString section()
{
    return QStringLiteral("system");
}
inline QString commport()
{
    return QStringLiteral("commport");
}
inline QString font()
{
    return QStringLiteral("font");
}
inline QString administrator()
{
    return QStringLiteral("Aministrator");
}
// A serial device chosen by its path in the port window ("/dev/ttyUSB1");
// when set, the link opens it in place of the port number `commport`.
inline QString portDevice()
{
    return QStringLiteral("PortDevice");
}
inline QString caption()
{
    return QStringLiteral("Caption");
}
inline QString aniTotal()
{
    return QStringLiteral("AniTotal");
}
inline QString speAniTotal()
{
    return QStringLiteral("SpeAniTotal");
}

constexpr int DefaultCommport = 1;
constexpr int DefaultFont = 0;
constexpr int DefaultAniTotal = 15;
constexpr int DefaultSpeAniTotal = 2;
inline QString defaultCaption()
{
    return QStringLiteral("Veltrano 5.3");
}
} // namespace system

namespace language {
inline QString section()
{
    return QStringLiteral("Language");
}
inline QString key()
{
    return QStringLiteral("Language");
}
inline QString defaultLanguage()
{
    return QStringLiteral("Chinese");
}
// The language the user chose, "Chinese" when none was chosen.
inline QString read(const IniValues &settings)
{
    return settings.readString(section(), key(), defaultLanguage());
}
} // namespace language

} // namespace vividivu
