/*
 * Implements the window system's program-file dialogs. Both choosers share one modal QFileDialog
 * set up for "*.db" files, which differs only in accept mode, file mode and object name. Errors go
 * to a critical message box with an empty title.
 */
#include "app/programfiledialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// Returns an empty string when the dialog is not accepted. Save mode accepts any name, while open
// mode needs an existing file.
QString chooseFile(QWidget *parent, const QString &folder, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("*.db"));
    dialog.setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("dlgSaveProgram")
                                                         : QStringLiteral("dlgOpenProgram"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("db"));
    // Without this option the dialog would ask before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string rather than failing when the list is empty.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtProgramFileDialogs::chooseSaveFile(QWidget *parent, const QString &folder)
{
    return chooseFile(parent, folder, QFileDialog::AcceptSave);
}

QString QtProgramFileDialogs::chooseOpenFile(QWidget *parent, const QString &folder)
{
    return chooseFile(parent, folder, QFileDialog::AcceptOpen);
}

void QtProgramFileDialogs::showError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QString(), message);
}
