#pragma once

#include "app/settings/result.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QTemporaryDir;

// One connection of Qt's SQLite driver to one table file, under a name of its
// own, removed again when the object goes. Queries made on it must be gone
// before it is. Read-only leaves nothing beside the file, also for a file in
// WAL mode, which is read from a private copy.
class TableConnection
{
public:
    enum class Access { ReadOnly, ReadWrite };

    TableConnection(const QString &path, Access access);
    ~TableConnection();
    TableConnection(const TableConnection &) = delete;
    TableConnection &operator=(const TableConnection &) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    QString openError() const { return m_openError; }
    const QSqlDatabase &database() const { return m_database; }

private:
    QString pathToOpen(const QString &path, Access access);

    QString m_name;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    QSqlDatabase m_database;
    QString m_openError;
};

// A file written in full under a temporary name beside its target, then put
// in the target's place in one step. Until commit() the target is untouched;
// a file never committed is removed.
class ReplacementFile
{
public:
    explicit ReplacementFile(QString target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the empty temporary file.
    Result<void> create();
    const QString &temporaryPath() const { return m_temporary; }
    // Renames the temporary file over the target, keeping the target's
    // permissions. The content must be on disk already (SQLite syncs its
    // commit), so that after a crash the target is the old file or the new
    // one, whole.
    Result<void> commit();

private:
    QString m_target;
    QString m_temporary;
    bool m_committed = false;
};
