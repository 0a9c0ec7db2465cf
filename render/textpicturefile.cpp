/*
 * Turns pictures into a red-on-black image with a 16-colour index and into source bitmaps, both
 * judging a pixel lit by isLitRed on its red component. BMP files are written to a temporary file
 * that is then renamed over the target. LoadBitmapToSource reads a text picture through
 * sourceFromPicture at 16 by 48 and falls back to a blank source.
 */
#include "render/textpicturefile.h"

#include "render/textpreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// The window system's 16 colours, in the order of its default palette.
const QList<QRgb> &sixteenColours()
{
    // Built once, on first use.
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}
// Indices into that table: entry 0 is black and entry 9 pure red.
constexpr uchar BlackIndex = 0;
constexpr uchar RedIndex = 9;

std::filesystem::path fileSystemPath(const QString &path)
{
    // The path goes through UTF-16 so that names outside the local code page survive.
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

QString temporaryNameFor(const QString &path)
{
    // The process id and a shared atomic count keep the names apart between processes and between
    // calls, even concurrent ones.
    static std::atomic<unsigned> counter{0};
    return path + QStringLiteral(".tmp") + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('-') + QString::number(counter++);
}

} // namespace

QImage fourBitPicture(const QImage &picture)
{
    // Converting first lets every row be read as QRgb whatever the input format.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(sixteenColours());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = isLitRed(qRed(in[x])) ? RedIndex : BlackIndex;
    }
    return indexed;
}

Result<void> writePictureFile(const QString &path, const QImage &picture)
{
    const QString temporary = temporaryNameFor(path);
    QFile file(temporary);
    // NewOnly fails instead of overwriting a leftover file of the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    const bool saved = picture.save(&file, "BMP");
    // Closing before the check catches write errors raised when the file is flushed.
    file.close();
    if (!saved || file.error() != QFileDevice::NoError) {
        const QString error = saved ? file.errorString() : QStringLiteral("the picture could not be encoded");
        QFile::remove(temporary);
        return fail(error);
    }
    std::error_code failure;
    // The rename replaces an existing picture of that name.
    std::filesystem::rename(fileSystemPath(temporary), fileSystemPath(path), failure);
    if (failure) {
        QFile::remove(temporary);
        return fail(QString::fromStdString(failure.message()));
    }
    return {};
}

TMyArray sourceFromPicture(const QImage &picture, int rows, int columns)
{
    // Cells past the picture stay 0.
    TMyArray source = blankSource(rows, columns);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int height = qMin(rows, rgb.height());
    const int width = qMin(columns, rgb.width());
    for (int row = 0; row < height; ++row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        // The bool is stored as a byte, 1 lit and 0 unlit.
        for (int column = 0; column < width; ++column)
            source[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                isLitRed(qRed(pixels[column]));
    }
    return source;
}

TMyArray LoadBitmapToSource(const QString &fileName)
{
    constexpr int Rows = 16;
    constexpr int Columns = 48;
    QImage picture;
    // A missing or unreadable file gives a dark source of 16 by 48.
    if (!picture.load(fileName, "BMP"))
        return blankSource(Rows, Columns);
    return sourceFromPicture(picture, Rows, Columns);
}
