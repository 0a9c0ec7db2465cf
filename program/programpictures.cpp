/*
 * Reads and writes the BMP files behind program-file pictures. A file counts as readable only when
 * bmpPictureSize accepts its bytes; otherwise the given fallback, or the built-in black pixel,
 * takes its place.
 */
#include "program/programpictures.h"

#include "program/bmppicture.h"
#include "program/textpicturefiles.h"

#include <QFile>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the callers' bmpPictureSize check
    // treats like any unreadable picture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

QByteArray fallbackPicture(const HomeFolder &home)
{
    const QByteArray file = readFile(home.file(QStringLiteral("1.bmp")));
    return bmpPictureSize(file) ? file : blackPixelBmp();
}

QList<QByteArray> readTextPictures(const QString &dirstr, const QByteArray &fallback)
{
    QList<QByteArray> pictures;
    for (const QString &code : renderedModelCodes()) {
        const QByteArray file = readFile(modelPictureFile(dirstr, code));
        pictures.append(bmpPictureSize(file) ? file : fallback);
    }
    return pictures;
}

QStringList writeTextPictures(const QString &dirstr, const QList<QByteArray> &pictures)
{
    QStringList failed;
    const QStringList &codes = renderedModelCodes();
    // Stops at the shorter of the two lists: extra pictures are ignored and missing ones are not
    // written.
    for (int index = 0; index < codes.size() && index < pictures.size(); ++index) {
        const QString path = modelPictureFile(dirstr, codes[index]);
        if (!writeFile(path, pictures[index]))
            failed.append(path);
    }
    // The black pixel is written at dirstr even when model pictures failed, and each failure is
    // listed separately.
    if (!writeBlackPixelPicture(dirstr))
        failed.append(dirstr);
    return failed;
}
