#include "program/tableconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QTemporaryDir>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("veltrano-program-table-%1").arg(counter.fetch_add(1));
}

// Bytes 18 and 19 of an SQLite header are 2 for a database in WAL mode.
bool isInWalMode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") &&
           (header.at(18) == 2 || header.at(19) == 2);
}

} // namespace

TableConnection::TableConnection(const QString &path, Access access)
    : m_name(uniqueConnectionName())
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_openError = QStringLiteral("the SQLite driver of Qt is not installed");
        return;
    }
    const QString opened = pathToOpen(path, access);
    if (opened.isEmpty())
        return;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(opened);
    // Read-only also keeps SQLite from creating a file that is not there.
    if (access == Access::ReadOnly && !m_copyFolder)
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open())
        m_openError = m_database.lastError().text();
}

// Even opened read-only, SQLite makes FILE-shm and FILE-wal beside a file in
// WAL mode, and refuses it in a folder it cannot write. Such a file is read
// from a copy together with its WAL, so that what the WAL holds is read too
// and nothing is written beside the file.
QString TableConnection::pathToOpen(const QString &path, Access access)
{
    if (access != Access::ReadOnly || !isInWalMode(path))
        return path;
    m_copyFolder = std::make_unique<QTemporaryDir>();
    const QString copy = m_copyFolder->filePath(QStringLiteral("table.db"));
    const QString wal = path + QStringLiteral("-wal");
    if (!m_copyFolder->isValid() || !QFile::copy(path, copy) ||
        (QFileInfo::exists(wal) && !QFile::copy(wal, copy + QStringLiteral("-wal")))) {
        m_openError = QStringLiteral("no private copy of the file could be made to read it");
        return QString();
    }
    // The copy is ours to change: SQLite writes the WAL back into it.
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile(copy + QStringLiteral("-wal")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

TableConnection::~TableConnection()
{
    m_database.close();
    m_database = QSqlDatabase();
    if (!m_name.isEmpty() && QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

ReplacementFile::ReplacementFile(QString target)
    : m_target(std::move(target))
{
}

ReplacementFile::~ReplacementFile()
{
    if (!m_committed && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

Result<void> ReplacementFile::create()
{
    const QFileInfo target(m_target);
    if (!target.absoluteDir().exists()) {
        return fail(QStringLiteral("the folder %1 does not exist")
                        .arg(QDir::toNativeSeparators(target.absolutePath())));
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(target.absoluteDir().filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporary = file.fileName();
            return {};
        }
        if (file.exists())
            continue;
        return fail(file.errorString());
    }
    return fail(QStringLiteral("no temporary file could be made beside it"));
}

Result<void> ReplacementFile::commit()
{
    const QFileInfo target(m_target);
    if (target.exists())
        QFile::setPermissions(m_temporary, QFile::permissions(m_target));
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_temporary.toStdU16String()),
                            std::filesystem::path(m_target.toStdU16String()), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    m_committed = true;
    return {};
}
