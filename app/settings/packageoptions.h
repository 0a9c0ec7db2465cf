#pragma once

#include "app/settings/result.h"

#include <QString>

// Settings files that come inside an upgrade package.

// "Config.ini" of a package, section `System`: the values sent to a cross
// after its firmware was upgraded.
class TPackageIniOptions
{
public:
    void loadFromFile(const QString &path);
    Result<void> saveToFile(const QString &path) const;

    int summerTime = 0;
    int maxBright = 1;
    int mode = 2;
    int month = 6;
};

// "Config.ini" of one animation of a package ("AnimData\<folder>\Config.ini"):
// its frame, its identifier and its name in each language.
class TAnmiConfigIniOptions
{
public:
    void loadFromFile(const QString &path);
    Result<void> saveToFile(const QString &path) const;

    int staticFrame = 3;
    int mirrorId = 126;
    QString english = QStringLiteral("Animation 126");
    QString francais = QStringLiteral("Animation 126");
    QString italiano = QStringLiteral("Animation 126");
    QString nederlands = QStringLiteral("Animation 126");
};

// "Change.ini" of a package: when `System`/`WillUpdate` is true the
// application must end so that the upgrader can continue.
bool readWillUpdate(const QString &changeIniPath);
