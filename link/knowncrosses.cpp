#include "link/knowncrosses.h"

#include "app/settings/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

constexpr int SerialLength = 10;
const QString kExtension = QStringLiteral(".ini");

QString usingSection()
{
    return QStringLiteral("system");
}
QString usingKey()
{
    return QStringLiteral("using");
}

bool isFrameCharacter(QChar character)
{
    return character.unicode() >= 0x20 && character.unicode() <= 0xFF && character.unicode() != 0x7F;
}

} // namespace

std::optional<QString> serialOfFileName(const QString &fileName)
{
    if (!fileName.endsWith(kExtension, Qt::CaseInsensitive))
        return std::nullopt;
    const QString serial = fileName.left(SerialLength);
    if (fileName.size() - kExtension.size() < SerialLength)
        return std::nullopt;
    for (const QChar character : serial) {
        if (!isFrameCharacter(character))
            return std::nullopt;
    }
    return serial;
}

KnownCrossListing listKnownCrosses(const HomeFolder &home)
{
    KnownCrossListing listing;
    const QDir folder(home.file(QStringLiteral("Regedit")));
    const QFileInfoList files =
        folder.entryInfoList({QLatin1Char('*') + kExtension}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (const auto serial = serialOfFileName(file.fileName()))
            listing.crosses.append(KnownCross{*serial, file.filePath()});
        else
            listing.skipped.append(file.fileName());
    }
    return listing;
}

QList<KnownCross> KnownCrosses(const HomeFolder &home)
{
    const KnownCrossListing listing = listKnownCrosses(home);
    for (const QString &name : listing.skipped) {
        qWarning().noquote() << QStringLiteral("Regedit/%1 is not a cross: its name does not begin "
                                               "with a 10-character serial number")
                                    .arg(name);
    }
    return listing.crosses;
}

QStringList serialsOf(const QList<KnownCross> &crosses)
{
    QStringList serials;
    for (const KnownCross &cross : crosses)
        serials.append(cross.serial);
    return serials;
}

bool readUsing(const KnownCross &cross)
{
    return IniFile(cross.file).readBool(usingSection(), usingKey(), false);
}

bool writeUsing(const KnownCross &cross, bool ticked)
{
    return IniFile(cross.file).writeBool(usingSection(), usingKey(), ticked);
}
