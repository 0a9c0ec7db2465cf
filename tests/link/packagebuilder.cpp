/*
 * Builds test packages from a list of entries kept in call order, appended by chained calls. The
 * same list can be written as a zip archive through libzip or laid out as a plain folder. A
 * symbolic link keeps its target as UTF-8 in the entry's bytes. firmwareImage and animationData
 * make repeatable byte patterns for contents.
 */
#include "tests/link/packagebuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {
// The Unix mode of a symbolic link with all permission bits; it goes in the upper 16 bits of the
// external attributes.
constexpr zip_uint32_t kSymbolicLinkMode = 0120777;
} // namespace

PackageBuilder &PackageBuilder::file(const QString &name, const QByteArray &bytes)
{
    m_entries.append({name, bytes, Entry::Kind::File});
    return *this;
}

PackageBuilder &PackageBuilder::directory(const QString &name)
{
    m_entries.append({name, {}, Entry::Kind::Directory});
    return *this;
}

PackageBuilder &PackageBuilder::symbolicLink(const QString &name, const QString &target)
{
    m_entries.append({name, target.toUtf8(), Entry::Kind::SymbolicLink});
    return *this;
}

bool PackageBuilder::writeArchive(const QString &path, Compression compression) const
{
    int error = 0;
    // ZIP_TRUNCATE replaces any archive already at the path.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    for (const Entry &entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        if (entry.kind == Entry::Kind::Directory) {
            QByteArray directory = name;
            // A directory entry must be named with its trailing slash: "fw/" is added as "fw".
            directory.chop(1); // libzip adds the slash itself
            index = zip_dir_add(archive, directory.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The bytes live in m_entries until zip_close() has read them.
            zip_source_t *source =
                zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
            // ZIP_FL_OVERWRITE lets a later entry of the same name replace an earlier one.
            index = source
                        ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                        : -1;
            // The source is freed here only when adding it failed; once added, the archive takes
            // it.
            if (source && index < 0)
                zip_source_free(source);
        }
        if (index < 0) {
            ok = false;
            break;
        }
        // Other modes leave libzip's default compression.
        if (compression == Compression::Store)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        if (entry.kind == Entry::Kind::SymbolicLink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             kSymbolicLinkMode << 16);
    }
    // zip_discard writes nothing, so a failed entry produces no archive.
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    // The data is read and written in zip_close, whose failure is the result.
    return zip_close(archive) == 0;
}

// Writes each entry under `folder`, creating parent directories first. A link gets its stored
// target as given. Failures to create, link or open are ignored.
void PackageBuilder::writeFolder(const QString &folder) const
{
    for (const Entry &entry : m_entries) {
        const QString path = folder + QLatin1Char('/') + entry.name;
        if (entry.kind == Entry::Kind::Directory) {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (entry.kind == Entry::Kind::SymbolicLink) {
            QFile::link(QString::fromUtf8(entry.bytes), path);
            continue;
        }
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(entry.bytes);
    }
}

// Gives a repeatable pattern of `size` bytes with the version bytes over offsets 4 to 7;
// "01020304" puts 01 02 03 04 there. An image shorter than 8 bytes gets no version.
QByteArray firmwareImage(int size, const char *versionHex)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 13 + 7);
    const QByteArray version = QByteArray::fromHex(versionHex);
    if (size >= 8)
        image.replace(4, 4, version);
    return image;
}

// The seed adds seed * 101, modulo 256, to every byte of the same pattern.
QByteArray animationData(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 31 + seed * 101 + 3);
    return data;
}
