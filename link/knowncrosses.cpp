/*
 * Keeps the known crosses as .ini files in the home folder's Regedit folder, one serial number per
 * file name. listKnownCrosses reads the folder through QDir, splits the names into crosses and
 * skipped names, and on Unix adds the raw names Qt cannot decode. Adding, removing and the `using`
 * flag all work from that listing or from the path built from a serial, so the folder itself is
 * the only state and nothing is kept between calls. addKnownCross runs refusalToAdd before it
 * writes anything.
 */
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
        // Printable ASCII 0x20..0x7E stays as it is; a byte such as 0xE9 becomes "\xe9", in
        // lowercase hex padded to two digits.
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
        // Lowercasing matches the case-blind extension test of listKnownCrosses; only names that
        // fail UTF-8 are added, since QDir has already listed the others.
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
    // left() on a short name would take in the extension: "abcdef.ini" has only 6 characters
    // before ".ini", so the length test refuses it whatever isSerialNumber says. "LD010-0006.ini"
    // gives "LD010-0006".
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
    // Undecodable names come after the QDir pass, so they end the skipped list.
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
        // Crosses missing from ticks, and those whose file already holds the tick, are left alone,
        // so each listed cross costs a read but only a changed one is written.
        if (tick == ticks.constEnd() || readUsing(cross) == *tick)
            continue;
        // A failed write is recorded and the loop goes on to the other crosses.
        if (!writeUsing(cross, *tick))
            unwritten.append(cross.file);
    }
    return unwritten;
}

CrossDescription describeCross(const QString &serial)
{
    return {serial, ModelCode(serial), CrossClassOf(serial)};
}

namespace {

bool canNameAFile(const QString &serial)
{
    return !serial.contains(QLatin1Char('/')) && !serial.contains(QLatin1Char('\\'));
}

QString newCrossFile(const HomeFolder &home, const QString &serial)
{
    return home.file(QStringLiteral("Regedit/") + serial + kExtension);
}

} // namespace

std::optional<CrossAddRefusal> refusalToAdd(const HomeFolder &home, const QString &serial)
{
    if (!isSerialNumber(serial))
        return CrossAddRefusal::NotASerialNumber;
    if (!canNameAFile(serial))
        return CrossAddRefusal::NotAFileName;
    // The file itself too: on a file system blind to case "ld010-0006.ini" is
    // the file of LD010-0006.
    if (!filesOfCross(home, serial).isEmpty() || QFileInfo::exists(newCrossFile(home, serial)))
        return CrossAddRefusal::AlreadyKnown;
    return std::nullopt;
}

Result<KnownCross, CrossAddRefusal> addKnownCross(const HomeFolder &home, const QString &serial)
{
    if (const std::optional<CrossAddRefusal> refusal = refusalToAdd(home, serial))
        return Failure<CrossAddRefusal>{*refusal};
    const KnownCross cross{serial, newCrossFile(home, serial)};
    // mkpath creates Regedit when missing; writing `using` false is what makes the file exist, so
    // the cross shows up in the next listing.
    if (!QDir().mkpath(QFileInfo(cross.file).path()) || !writeUsing(cross, false))
        return Failure<CrossAddRefusal>{CrossAddRefusal::NotWritten};
    return cross;
}

QList<KnownCross> filesOfCross(const HomeFolder &home, const QString &serial)
{
    QList<KnownCross> files;
    for (const KnownCross &cross : listKnownCrosses(home).crosses) {
        if (cross.serial == serial)
            files.append(cross);
    }
    return files;
}

Result<void, CrossRemoveRefusal> removeKnownCross(const HomeFolder &home, const QString &serial)
{
    const QList<KnownCross> files = filesOfCross(home, serial);
    if (files.isEmpty())
        return Failure<CrossRemoveRefusal>{CrossRemoveRefusal::NotKnown};
    bool removed = true;
    for (const KnownCross &cross : files)
        removed = QFile::remove(cross.file) && removed;
    if (!removed)
        return Failure<CrossRemoveRefusal>{CrossRemoveRefusal::NotRemoved};
    return {};
}
