#include "link/knowncrosses.h"

#include "app/settings/inifile.h"
#include "app/settings/textencoding.h"
#include "link/crossmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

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

// A name as bytes, readable: ASCII as it is, every other byte as \xNN.
QString escapedName(const QByteArray &name)
{
    QString text;
    for (const char byte : name) {
        const auto value = static_cast<unsigned char>(byte);
        text += value >= 0x20 && value < 0x7F ? QString(QLatin1Char(byte))
                                              : QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Qt leaves out the names it cannot decode, so that such a file would vanish
// without a word: these are found on the folder's own bytes.
QStringList undecodableNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent *entry = ::readdir(directory)) {
        const QByteArray name(entry->d_name);
        if (name.toLower().endsWith(".ini") && !isValidUtf8(name))
            names.append(escapedName(name));
    }
    ::closedir(directory);
#else
    Q_UNUSED(folder); // names are UTF-16 there: Qt decodes every one
#endif
    return names;
}

} // namespace

std::optional<QString> serialOfFileName(const QString &fileName)
{
    if (!fileName.endsWith(kExtension, Qt::CaseInsensitive))
        return std::nullopt;
    const QString serial = fileName.left(SerialLength);
    if (fileName.size() - kExtension.size() < SerialLength || !isSerialNumber(serial))
        return std::nullopt;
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
    listing.skipped += undecodableNames(folder.path());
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

Result<void> writeUsing(const KnownCross &cross, bool ticked)
{
    return IniFile(cross.file).writeBool(usingSection(), usingKey(), ticked);
}

QStringList rememberUsing(const QList<KnownCross> &crosses, const QHash<QString, bool> &ticks)
{
    QStringList unwritten;
    for (const KnownCross &cross : crosses) {
        const auto tick = ticks.constFind(cross.serial);
        if (tick == ticks.constEnd() || readUsing(cross) == *tick)
            continue;
        if (!writeUsing(cross, *tick))
            unwritten.append(cross.file);
    }
    return unwritten;
}
