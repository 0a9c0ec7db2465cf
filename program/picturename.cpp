#include "program/picturename.h"

#include <QStringList>

namespace picturename {
namespace {

const QString kExtension = QStringLiteral(".bmp");

bool isAllowedCharacter(char32_t character)
{
    // ':' names a drive or a stream on Windows; '/' and '\\' name folders.
    static const QString forbidden = QStringLiteral("/\\:<>\"|?*");
    return QChar::isPrint(character) &&
           (character > 0xFFFF || !forbidden.contains(QChar(static_cast<char16_t>(character))));
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 open a device on Windows whatever
// extension follows them; refused everywhere so a file reads the same on
// every system.
bool isReservedDeviceName(const QString &name)
{
    static const QStringList devices = [] {
        QStringList names = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                             QStringLiteral("NUL")};
        for (int number = 1; number <= 9; ++number) {
            names.append(QStringLiteral("COM%1").arg(number));
            names.append(QStringLiteral("LPT%1").arg(number));
        }
        return names;
    }();
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return devices.contains(stem, Qt::CaseInsensitive);
}

} // namespace

bool isPlainPictureName(const QString &name)
{
    if (name.size() <= kExtension.size() || !name.endsWith(kExtension, Qt::CaseInsensitive))
        return false;
    for (const char32_t character : name.toUcs4()) {
        if (!isAllowedCharacter(character))
            return false;
    }
    return !isReservedDeviceName(name);
}

QString printable(const QString &name)
{
    QString shown;
    for (const QChar character : name) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}

} // namespace picturename
