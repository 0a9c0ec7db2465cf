/*
 * Unpacks a ZIP upgrade package in three stages. listEntries writes nothing and checks every
 * entry's name, type and size against ArchiveLimits. extractEntry then streams each listed entry
 * into a QTemporaryDir made inside the upgrade folder, and moveIntoPlace swaps that staging folder
 * for the package's folder. The archive handle is owned by a unique_ptr that discards it on every
 * return. A failure returns a Result whose phrase unpackPackage prefixes with the archive's file
 * name, and the staging folder, still set to auto-remove, is deleted on the way out.
 */
#include "link/packagearchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>

namespace {

// Size of the read buffer in extractEntry: entries are copied 64 KiB at a time, so memory use
// stays flat whatever the entry size.
constexpr qint64 kChunkBytes = 64 * 1024;
// Used by sizeText to print a limit in whole megabytes when it divides evenly.
constexpr qint64 kMegabyte = 1024 * 1024;
// The file type bits of a Unix mode, kept in the upper half of the external
// attributes by archivers on Unix.
constexpr zip_uint32_t kFileTypeMask = 0170000;
// The Unix file-type value of a symbolic link, compared after masking with kFileTypeMask.
constexpr zip_uint32_t kSymbolicLink = 0120000;

// Deleter that calls zip_discard, so the archive is closed without writing anything back, even on
// an early return.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Deleter that closes an entry opened with zip_fopen_index when the EntryFile leaves scope,
// including on the error returns inside the read loop.
struct EntryCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using EntryFile = std::unique_ptr<zip_file_t, EntryCloser>;

// One entry accepted by listEntries: its index for zip_fopen_index, its decoded name, whether it
// is a folder, and the declared uncompressed size that extractEntry holds the data to.
struct Entry {
    zip_uint64_t index = 0;
    QString name;
    bool directory = false;
    qint64 size = 0;
};

// Turns a libzip error code into its message; the zip_error_t is initialised and released here, so
// no state outlives the call.
QString errorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Sorts an open failure into phrases that read after the file name: not a ZIP at all, a file that
// is missing, cannot be opened or cannot be read, or any other code, reported as a damaged archive
// (for example a failed consistency check).
QString openError(int code)
{
    if (code == ZIP_ER_NOZIP)
        return QStringLiteral("is not a ZIP archive");
    if (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ)
        return QStringLiteral("cannot be read: ") + errorText(code);
    return QStringLiteral("is damaged: ") + errorText(code);
}

// Only entries made on Unix carry a file mode in the upper 16 bits, so entries from other systems,
// or with unreadable attributes, count as not a link.
bool isSymbolicLink(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kFileTypeMask) == kSymbolicLink;
}

// Formats a limit for messages: 64 * 1024 * 1024 gives "64 MB", while 1000 gives "1000 bytes"
// because it is not a whole number of megabytes.
QString sizeText(qint64 bytes)
{
    if (bytes % kMegabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMegabyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// Every entry checked before anything is written.
Result<QList<Entry>> listEntries(zip_t *archive, const ArchiveLimits &limits)
{
    // The count is checked first, so an archive with more than maxEntries entries is refused
    // without looking at any of them.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > limits.maxEntries)
        return fail(QStringLiteral("has %1 entries, more than %2").arg(count).arg(limits.maxEntries));
    QList<Entry> entries;
    qint64 total = 0;
    // Each entry must pass every check; the first failure refuses the whole archive, so nothing
    // partial ever reaches extraction.
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        // ZIP_FL_ENC_GUESS has libzip return the name converted to UTF-8 from its guessed
        // encoding, which is why fromUtf8 is used below.
        const char *rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        zip_stat_t stat;
        // The size must be known because it feeds both the limit checks and the length
        // extractEntry holds the data to.
        if (!rawName || zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return fail(QStringLiteral("is damaged: entry %1 cannot be read").arg(index));
        Entry entry{index, QString::fromUtf8(rawName), false, qint64(stat.size)};
        // A trailing '/' marks a folder entry; checkEntryName accepts that one trailing slash.
        entry.directory = entry.name.endsWith(QLatin1Char('/'));
        if (const Result<void> safe = checkEntryName(entry.name); !safe)
            return fail(
                QStringLiteral("has an unsafe entry \"%1\": %2").arg(entry.name, safe.error().message));
        if (isSymbolicLink(archive, index))
            return fail(QStringLiteral("has a symbolic link \"%1\"").arg(entry.name));
        // Compared as zip_uint64_t, so an unsigned size beyond qint64's range cannot turn negative
        // before the check.
        if (stat.size > zip_uint64_t(limits.maxEntryBytes)) {
            return fail(QStringLiteral("has an entry \"%1\" larger than %2")
                            .arg(entry.name, sizeText(limits.maxEntryBytes)));
        }
        // Running total of declared sizes. With the default limits, eight entries of 64 MB reach
        // exactly 512 MB and pass; one more byte is refused.
        total += entry.size;
        if (total > limits.maxTotalBytes)
            return fail(QStringLiteral("unpacks to more than %1").arg(sizeText(limits.maxTotalBytes)));
        entries.append(entry);
    }
    return entries;
}

// Copies one entry into the staging folder.
Result<void> extractEntry(zip_t *archive, const Entry &entry, const QDir &staging)
{
    // The name was checked to stay inside its folder, so the joined path lies under the staging
    // folder.
    const QString path = staging.filePath(entry.name);
    if (entry.directory)
        return QDir().mkpath(path) ? Result<void>()
                                   : fail(QStringLiteral("cannot create the folder ") + entry.name);
    // Parent folders are made here, so an entry like a/b/c.bin unpacks whether or not a/ and a/b/
    // were listed as entries.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of ") + entry.name);
    QFile out(path);
    // NewOnly: an entry listed twice, or under a name taken by a folder, is refused.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("cannot write ") + entry.name + QStringLiteral(": ") + out.errorString());
    const EntryFile in(zip_fopen_index(archive, entry.index, 0));
    if (!in)
        return fail(QStringLiteral("is damaged: ") + entry.name + QStringLiteral(": ") +
                    QString::fromUtf8(zip_strerror(archive)));
    // Reused buffer; Qt::Uninitialized skips zero-filling, since zip_fread overwrites the part
    // that is used.
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    qint64 written = 0;
    // Reads until zip_fread returns 0 at the end of the entry's data, counting the bytes so they
    // can be held to the declared size.
    for (;;) {
        const zip_int64_t read = zip_fread(in.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (read < 0)
            return fail(QStringLiteral("is damaged: ") + entry.name + QStringLiteral(": ") +
                        QString::fromUtf8(zip_file_strerror(in.get())));
        if (read == 0)
            break;
        written += read;
        // Stops as soon as the data runs past the declared size, so an entry cannot write more
        // than listEntries allowed for. A declared 100 bytes fails on the chunk that takes the
        // count past 100, before that chunk is written.
        if (written > entry.size)
            return fail(QStringLiteral("is damaged: ") + entry.name +
                        QStringLiteral(" is longer than it says"));
        if (out.write(chunk.constData(), read) != read)
            return fail(QStringLiteral("cannot write ") + entry.name + QStringLiteral(": ") +
                        out.errorString());
    }
    // A short entry is refused too, so only entries read back at exactly their declared length are
    // kept.
    if (written != entry.size)
        return fail(QStringLiteral("is damaged: ") + entry.name + QStringLiteral(" is shorter than it says"));
    return {};
}

// Puts the complete staging folder in the place of the package's folder.
Result<void> moveIntoPlace(QTemporaryDir &staging, const QString &target)
{
    // The parking folder is made in the target's parent folder, as the staging folder was, so each
    // rename stays within one folder tree.
    QDir upgrade(QFileInfo(target).absolutePath());
    QString previous;
    // An existing folder of the same package is moved aside into a fresh parking folder rather
    // than deleted, so it can be put back if the new folder cannot take its place.
    if (QFileInfo::exists(target)) {
        QTemporaryDir parking(upgrade.filePath(QStringLiteral(".replaced-XXXXXX")));
        if (!parking.isValid())
            return fail(QStringLiteral("cannot replace ") + target);
        previous = parking.path() + QStringLiteral("/package");
        if (!upgrade.rename(target, previous))
            return fail(QStringLiteral("cannot replace ") + target);
        // The parking folder now holds the old package, so it must outlive this QTemporaryDir; it
        // is removed only after the swap succeeds.
        parking.setAutoRemove(false);
    }
    // On failure the old package is renamed back to the target, so the upgrade folder is left as
    // it was.
    if (!upgrade.rename(staging.path(), target)) {
        if (!previous.isEmpty())
            upgrade.rename(previous, target);
        return fail(QStringLiteral("cannot move the unpacked package to ") + target);
    }
    // The staging folder is now the package's folder and must not be deleted when staging is
    // destroyed.
    staging.setAutoRemove(false);
    if (!previous.isEmpty())
        QDir(QFileInfo(previous).absolutePath()).removeRecursively();
    return {};
}

} // namespace

QString upgradeFolder(const HomeFolder &home)
{
    return home.file(QStringLiteral("UpGrade"));
}

// completeBaseName drops only the last suffix, so "pack.v2.cross" gives "pack.v2".
QString packageNameOf(const QString &archivePath)
{
    return QFileInfo(archivePath).completeBaseName();
}

// Checks run from the whole name down to its parts: empty, leading '/', any backslash or colon,
// then each '/'-separated part.
Result<void> checkEntryName(const QString &name)
{
    if (name.isEmpty())
        return fail(QStringLiteral("an empty name"));
    if (name.startsWith(QLatin1Char('/')))
        return fail(QStringLiteral("an absolute path"));
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return fail(QStringLiteral("a backslash or drive in the name"));
    // One trailing slash is dropped, so "docs/" splits into just "docs"; "docs//" keeps an empty
    // part and is refused.
    QString path = name;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return fail(QStringLiteral("a path that climbs out of its folder"));
        // An empty part also catches a doubled slash such as "a//b".
        if (part.isEmpty() || part == QLatin1String("."))
            return fail(QStringLiteral("an empty or \".\" part in the path"));
        // Any character below 0x20, such as a newline or tab, refuses the name.
        if (std::any_of(part.begin(), part.end(), [](QChar ch) { return ch.unicode() < 0x20; }))
            return fail(QStringLiteral("a control character in the name"));
    }
    return {};
}

// Steps run in a fixed order: name, open, full listing, staging and extraction, then the swap. The
// upgrade folder is not touched until the archive has passed every listing check.
Result<UpgradePackage> unpackPackage(const QString &archivePath, const HomeFolder &home,
                                     const ArchiveLimits &limits)
{
    const QString fileName = QFileInfo(archivePath).fileName();
    // Prefixes every refusal with the archive's file name, e.g. "pack.cross is not a ZIP archive".
    const auto refused = [&fileName](const QString &why) -> Result<UpgradePackage> {
        return fail(fileName + QLatin1Char(' ') + why);
    };
    const QString name = packageNameOf(archivePath);
    // "." or ".." would make the target path the upgrade folder itself or its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return refused(QStringLiteral("has no package name"));

    int code = 0;
    // ZIP_RDONLY opens the archive without allowing changes, and ZIP_CHECKCONS asks libzip to
    // check its consistency while opening.
    const Archive archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return refused(openError(code));
    const Result<QList<Entry>> entries = listEntries(archive.get(), limits);
    if (!entries)
        return refused(entries.error().message);

    const QString packages = upgradeFolder(home);
    if (!QDir().mkpath(packages))
        return refused(QStringLiteral("cannot be unpacked: cannot create ") + packages);
    // The staging folder lives inside the upgrade folder so moveIntoPlace can rename it rather
    // than copy it; QTemporaryDir replaces XXXXXX with a unique suffix.
    QTemporaryDir staging(packages + QStringLiteral("/.unpacking-XXXXXX"));
    if (!staging.isValid())
        return refused(QStringLiteral("cannot be unpacked: ") + staging.errorString());
    // Entries are extracted in archive order; folder entries need no particular place, because
    // extractEntry creates parent folders itself.
    for (const Entry &entry : *entries) {
        if (const Result<void> extracted = extractEntry(archive.get(), entry, QDir(staging.path()));
            !extracted)
            return refused(extracted.error().message);
    }
    // The package's final folder; an earlier unpacking of the same name is replaced by
    // moveIntoPlace.
    const QString target = packages + QLatin1Char('/') + name;
    if (const Result<void> moved = moveIntoPlace(staging, target); !moved)
        return refused(QStringLiteral("cannot be unpacked: ") + moved.error().message);
    return UpgradePackage(name, target);
}
