#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Upgrade packages for the tests, made here and nowhere else: a list of
// entries written as a ZIP archive (hostile entries included, exactly as
// named) or as an unpacked package folder.
class PackageBuilder
{
public:
    PackageBuilder &file(const QString &name, const QByteArray &bytes);
    PackageBuilder &directory(const QString &name); // name ends with '/'
    PackageBuilder &symbolicLink(const QString &name, const QString &target);

    enum class Compression { Deflate, Store };
    // False when libzip refused.
    bool writeArchive(const QString &path, Compression compression = Compression::Deflate) const;
    // The files and folders as an unpacked package would hold them.
    void writeFolder(const QString &folder) const;

private:
    struct Entry {
        QString name;
        QByteArray bytes;
        enum class Kind { File, Directory, SymbolicLink } kind = Kind::File;
    };
    QList<Entry> m_entries;
};

// A firmware image of `size` bytes that carries the version bytes (hex,
// "19 08 26 00") at offset 4; the other bytes vary, so that blocks differ and
// some need escaping.
QByteArray firmwareImage(int size, const char *versionHex);
// Animation data of `size` bytes, different for every seed.
QByteArray animationData(int size, int seed);
