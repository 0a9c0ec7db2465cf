/*
 * Builds and shows the warning for a settings file that could not be written, filling the
 * message's two placeholders with the file path in native separators and the error's text.
 */
#include "ui/settingswritereport.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

QString settingsNotSavedText(const MessageTextLookup &messages, const QString &file, const Error &error)
{
    const QString text = messages ? messages(MessageId::SettingsNotSaved)
                                  : builtInMessageText(MessageId::SettingsNotSaved);
    return text.arg(QDir::toNativeSeparators(file), error.message);
}

void reportSettingsNotSaved(QWidget *parent, const MessageTextLookup &messages, const QString &file,
                            const Error &error)
{
    QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(),
                         settingsNotSavedText(messages, file, error));
}
