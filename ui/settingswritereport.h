#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/result.h"

#include <QString>

class QWidget;

// A settings file that could not be written, told to the user: message
// `SettingsNotSaved` with the file and the system's reason ("The settings
// could not be saved in /home/anne/vividivu.ini: Not a directory"). Without
// a lookup (a window used before the editor gave it one) the built-in text.
QString settingsNotSavedText(const MessageTextLookup &messages, const QString &file, const Error &error);

// The same text in a warning over `parent`, titled as the window. The window
// goes on with the values it holds; only their storing failed.
void reportSettingsNotSaved(QWidget *parent, const MessageTextLookup &messages, const QString &file,
                            const Error &error);
