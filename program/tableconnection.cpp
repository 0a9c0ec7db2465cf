#include "program/tableconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("veltrano-program-table-%1").arg(counter.fetch_add(1));
}

} // namespace

TableConnection::TableConnection(const QString &path, Access access)
    : m_name(uniqueConnectionName())
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_openError = QStringLiteral("the SQLite driver of Qt is not installed");
        return;
    }
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(path);
    // Read-only also keeps SQLite from creating a file that is not there.
    if (access == Access::ReadOnly)
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open())
        m_openError = m_database.lastError().text();
}

TableConnection::~TableConnection()
{
    m_database.close();
    m_database = QSqlDatabase();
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
