#pragma once

#include <QString>

class QWidget;

// The dialogs the program-file actions show: a save or open dialog for
// "*.db" files starting in a folder, and an error box. Tests give their own.
class ProgramFileDialogs
{
public:
    virtual ~ProgramFileDialogs() = default;

    // The chosen file; empty when the dialog was cancelled.
    virtual QString chooseSaveFile(QWidget *parent, const QString &folder) = 0;
    virtual QString chooseOpenFile(QWidget *parent, const QString &folder) = 0;
    virtual void showError(QWidget *parent, const QString &message) = 0;
};

// The window system's file dialogs and message box. A name typed without an
// extension gets ".db"; a file of the chosen name is replaced without asking,
// as the editor always did (the save itself never leaves it half-written).
class QtProgramFileDialogs final : public ProgramFileDialogs
{
public:
    QString chooseSaveFile(QWidget *parent, const QString &folder) override;
    QString chooseOpenFile(QWidget *parent, const QString &folder) override;
    void showError(QWidget *parent, const QString &message) override;
};
