#pragma once

#include "app/settings/packageoptions.h"
#include "link/framecodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An unpacked upgrade package, UpGrade/<name>/ of the home folder:
//
//   bin/*.bin                              firmware images, one per model family
//   Config.ini                             optional: the configuration sent after the firmware
//   Change.ini                             optional: `WillUpdate`, the upgrader must continue
//   AnimData/<n>/                          one folder per animation n (1..255)
//   AnimData/<n>/<model>/<n>.txtbin        the animation for serial numbers starting with <model>
//   AnimData/<n>/<model>/Config.ini        its static frames, mirror identifier and names
//   AnimData/<n>/<model>/flash/<n>.swf     preview, and flash/Static/<n>.swf the still one
//
// Paths inside the package use '/' and are given relative to its folder.
class UpgradePackage
{
public:
    UpgradePackage(QString name, QString folder);

    const QString &name() const { return m_name; }
    const QString &folder() const { return m_folder; }
    QString path(const QString &relative) const;

    // The firmware image for a cross: the first file of bin/ ending in ".bin"
    // (in any case), in the order of the names compared character by
    // character, whose name contains the cross's model code after dealer
    // normalisation ("AL012-0001" looks for "LD0"). None when no name does.
    std::optional<QString> firmwareImageFor(const QString &serial) const;

    bool hasConfiguration() const;
    ConfigurationValues configuration() const;
    // `System`/`WillUpdate` of Change.ini; false without one.
    bool willUpdate() const;

    struct AnimationFolders {
        QList<int> numbers;  // in numeric order
        QStringList skipped; // entries of AnimData/ that are not an animation folder
    };
    // The folders of AnimData/ named by an animation number 1..255 written
    // plainly ("7", not "07"); files and other names are skipped.
    AnimationFolders animationFolders() const;

    // The folder of animation n for a cross: AnimData/<n>/ and the first three
    // characters of the serial number as they stand. None when those
    // characters cannot name a folder.
    std::optional<QString> animationFolderFor(int number, const QString &serial) const;

private:
    QString m_name;
    QString m_folder;
};

// A file read whole for sending in blocks.
struct LoadedFile {
    QString path; // relative to the package
    QByteArray bytes;
};

std::optional<LoadedFile> loadPackageFile(const UpgradePackage &package, const QString &relative);

// The version value a firmware image carries in its bytes 4..7; 0 when the
// image is too short or the bytes are no version.
double firmwareVersionValue(const QByteArray &image);
