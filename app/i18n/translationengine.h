#pragma once

#include "app/i18n/translationkeys.h"

#include <QList>
#include <QString>

class LanguageFile;
class MessageTable;
class QWidget;

// What applying a language needs to know of the application.
struct TranslationTarget {
    QWidget *mainWindow = nullptr;
    // The product caption (settings key system/Caption) that begins the main
    // window's caption.
    QString productCaption;
};

// Applies a language file to one window: a white background; the window's
// caption; every component's texts by the rules of windowtexts.h, each lookup
// keeping the current text when the file has no key, so that texts the file
// lacks keep their built-in (or last applied) value; label, button, check box,
// group box and radio button texts in black. The main window's caption is the
// product caption, a space and its translated title ("tpform.Caption"), or the
// product caption alone when the file has none, however often it is applied;
// every other window is placed centred on the main window.
void applyLanguageToWindow(const LanguageFile &file, QWidget &window, const TranslationTarget &target);

// Every key of section `Translations` that the windows use, with their texts
// as they are now.
QList<TranslationKey> collectTranslationKeys(const QList<QWidget *> &windows);

// The text dump ("example.ini"), a template for a new language file: section
// `Translations` with every key of the windows and its current text, then
// section `Message` with the current texts of the dumped message keys.
QString textDump(const QList<QWidget *> &windows, const MessageTable &messages);
// Writes the dump to `path` (replacing the file as a whole); false when it
// cannot be written.
bool writeTextDump(const QString &path, const QList<QWidget *> &windows, const MessageTable &messages);
