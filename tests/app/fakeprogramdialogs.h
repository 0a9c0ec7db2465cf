#pragma once

#include "app/programfiledialogs.h"

#include <QStringList>

// Dialogs that answer from a list and remember what they were asked.
struct DialogLog {
    QStringList answers;      // the next file chosen; "" cancels
    QStringList startFolders; // the folder each dialog started in
    QStringList kinds;        // "save" or "open"
    QStringList errors;
};

class FakeDialogs final : public ProgramFileDialogs
{
public:
    explicit FakeDialogs(DialogLog &log)
        : m_log(log)
    {
    }
    QString chooseSaveFile(QWidget *, const QString &folder) override { return choose("save", folder); }
    QString chooseOpenFile(QWidget *, const QString &folder) override { return choose("open", folder); }
    void showError(QWidget *, const QString &message) override { m_log.errors.append(message); }

private:
    QString choose(const QString &kind, const QString &folder)
    {
        m_log.kinds.append(kind);
        m_log.startFolders.append(folder);
        return m_log.answers.isEmpty() ? QString() : m_log.answers.takeFirst();
    }
    DialogLog &m_log;
};
