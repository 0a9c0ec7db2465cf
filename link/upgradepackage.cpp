/*
 * Reads an unpacked upgrade package folder. It finds the firmware image for a serial, reads its
 * configuration and Change.ini, lists the animation folders, builds animation paths and loads
 * files whole. Every lookup joins the package folder with a '/'-relative path through path().
 */
#include "link/upgradepackage.h"

#include "app/settings/inifile.h"
#include "link/crossmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLastAnimationNumber = 255;
constexpr qsizetype kModelLength = 3;
constexpr qsizetype kVersionOffset = 4;

} // namespace

UpgradePackage::UpgradePackage(QString name, QString folder)
    : m_name(std::move(name))
    , m_folder(std::move(folder))
{
}

QString UpgradePackage::path(const QString &relative) const
{
    return m_folder + QLatin1Char('/') + relative;
}

std::optional<QString> UpgradePackage::firmwareImageFor(const QString &serial) const
{
    // The model is taken after NormaliseAlias, unlike animationFolderFor, which uses the serial as
    // it stands.
    const QString model = NormaliseAlias(serial).left(kModelLength);
    QStringList names = QDir(path(QStringLiteral("bin"))).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    // The listing is fetched unsorted and then sorted here, so the chosen image does not depend on
    // the file system's order.
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        if (name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive) && name.contains(model))
            return QStringLiteral("bin/") + name;
    }
    return std::nullopt;
}

bool UpgradePackage::hasConfiguration() const
{
    return QFileInfo(path(QStringLiteral("Config.ini"))).isFile();
}

ConfigurationValues UpgradePackage::configuration() const
{
    TPackageIniOptions options;
    options.loadFromFile(path(QStringLiteral("Config.ini")));
    // Each value is one byte on the line, as the cross reads it.
    return {std::uint8_t(options.summerTime), std::uint8_t(options.maxBright), std::uint8_t(options.mode),
            std::uint8_t(options.month)};
}

bool UpgradePackage::willUpdate() const
{
    return readWillUpdate(path(QStringLiteral("Change.ini")));
}

UpgradePackage::AnimationFolders UpgradePackage::animationFolders() const
{
    // Static, so it is compiled once. It rejects leading zeros, signs and four or more digits:
    // "07" and "1000" are skipped, while "256" matches but fails the range test below.
    static const QRegularExpression plainNumber(QStringLiteral("^[1-9][0-9]{0,2}$"));
    AnimationFolders folders;
    const QFileInfoList entries = QDir(path(QStringLiteral("AnimData")))
                                      .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const int number = plainNumber.match(name).hasMatch() ? name.toInt() : 0;
        // Symbolic links to folders, plain files and out-of-range numbers all go to skipped.
        if (entry.isDir() && !entry.isSymLink() && number >= 1 && number <= kLastAnimationNumber)
            folders.numbers.append(number);
        else
            folders.skipped.append(QStringLiteral("AnimData/") + name);
    }
    std::sort(folders.numbers.begin(), folders.numbers.end());
    std::sort(folders.skipped.begin(), folders.skipped.end());
    return folders;
}

std::optional<QString> UpgradePackage::animationFolderFor(int number, const QString &serial) const
{
    const QString model = serial.left(kModelLength);
    // Rejecting ".", ".." and separators keeps the path inside AnimData/<n>/; a serial "../x"
    // gives model "../" and no folder. A serial shorter than three characters gives a shorter
    // model.
    if (model.isEmpty() || model == QLatin1String(".") || model == QLatin1String("..") ||
        model.contains(QLatin1Char('/')) || model.contains(QLatin1Char('\\')))
        return std::nullopt;
    return QStringLiteral("AnimData/%1/%2").arg(number).arg(model);
}

std::optional<LoadedFile> loadPackageFile(const UpgradePackage &package, const QString &relative)
{
    QFile file(package.path(relative));
    // Directories, missing files and files that fail to open all give nullopt.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LoadedFile{relative, file.readAll()};
}

double firmwareVersionValue(const QByteArray &image)
{
    // The four version bytes start at offset 4, so images shorter than 8 bytes give 0.
    if (image.size() < kVersionOffset + 4)
        return 0;
    const VersionResult version = readVersionBytes(QByteArrayView(image).sliced(kVersionOffset, 4));
    return version.reading == VersionReading::Read ? version.version.value : 0;
}
