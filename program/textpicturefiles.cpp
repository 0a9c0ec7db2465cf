/*
 * Names the per-model pictures of a text item and turns stored picture names into paths.
 */
#include "program/textpicturefiles.h"

#include <QDir>
#include <QtGlobal>

const QStringList &renderedModelCodes()
{
    static const QStringList codes = {
        QStringLiteral("LD0"), QStringLiteral("LD1"), QStringLiteral("GB0"), QStringLiteral("GB1"),
        QStringLiteral("HD1"), QStringLiteral("HD2"), QStringLiteral("HD3"), QStringLiteral("HD4"),
        QStringLiteral("CF0"), QStringLiteral("FP0"),
    };
    return codes;
}

QString modelPictureFile(const QString &dirstr, const QString &modelCode)
{
    // qMin keeps the chop within the name, so a name shorter than four characters leaves just "_",
    // the code and ".bmp".
    return dirstr.chopped(qMin<qsizetype>(4, dirstr.size())) + QLatin1Char('_') + modelCode +
           QStringLiteral(".bmp");
}

QString resolvePictureName(const HomeFolder &home, const QString &name)
{
    return QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : home.file(name);
}
