/*
 * Applies a language file to windows, collects the Translations keys the windows use, and writes
 * the text dump. Each step walks the slots that windowTextSlots() gives, so the applied texts, the
 * check's key list and the dump all cover the same keys.
 */
#include "app/i18n/translationengine.h"

#include "app/i18n/languagefile.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/windowtexts.h"
#include "app/settings/inidocument.h"

#include <QPalette>
#include <QSaveFile>
#include <QWidget>

namespace {

void whiteBackground(QWidget &window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void centreOn(QWidget &window, const QWidget &mainWindow)
{
    const QRect main = mainWindow.frameGeometry();
    const QSize size = window.frameGeometry().size();
    // Centres frame on frame. A 400x300 window over an 800x600 main window at (100, 50) lands at
    // (300, 200). A window larger than the main one gets a negative offset and overhangs it.
    window.move(main.left() + (main.width() - size.width()) / 2,
                main.top() + (main.height() - size.height()) / 2);
}

// The main window's caption: the product caption, then its title. Values of
// the language files lose their surrounding blanks, so a space joins the two.
QString mainWindowCaption(const QString &productCaption, const QString &title)
{
    // The caption is rebuilt from the product caption each time, so applying languages one after
    // another never stacks titles.
    return title.isEmpty() ? productCaption : productCaption + QLatin1Char(' ') + title;
}

} // namespace

void applyLanguageToWindow(const LanguageFile &file, QWidget &window, const TranslationTarget &target)
{
    whiteBackground(window);
    // Each slot's current text is passed as the fallback, so a key missing from the file leaves
    // that component's text as it is.
    for (const TextSlot &slot : windowTextSlots(window))
        slot.set(file.translated(slot.key, slot.get()));
    for (QObject *component : windowComponents(window))
        makeTextBlack(component);

    // The windows are compared by address. When no main window is set, no window is centred.
    if (&window == target.mainWindow) {
        const QString title = translationkey::windowCaption(window.objectName());
        window.setWindowTitle(
            mainWindowCaption(target.productCaption, file.translation(title).value_or(QString())));
    } else if (target.mainWindow) {
        centreOn(window, *target.mainWindow);
    }
}

QList<TranslationKey> collectTranslationKeys(const QList<QWidget *> &windows)
{
    QList<TranslationKey> keys;
    for (QWidget *window : windows) {
        for (const TextSlot &slot : windowTextSlots(*window)) {
            const QString text = slot.get();
            // A slot counts as required when it says so or when its text has a letter. Texts made
            // only of digits or signs may stay untranslated.
            keys.append({slot.key, text, slot.requiredAlways || needsTranslation(text)});
        }
    }
    return keys;
}

QString textDump(const QList<QWidget *> &windows, const MessageTable &messages)
{
    IniDocument dump;
    for (const TranslationKey &key : collectTranslationKeys(windows))
        dump.setValue(languagesection::translations(), key.key, key.text);
    for (const MessageDefinition &message : messageCatalogue()) {
        if (message.dump == MessageDump::Written)
            dump.setValue(messageSectionName(message.section), message.key.toString(),
                          messages.languageText(message.id));
    }
    return dump.toText();
}

bool writeTextDump(const QString &path, const QList<QWidget *> &windows, const MessageTable &messages)
{
    // QSaveFile replaces the target only on commit(), which also returns false if a write failed.
    // A failed dump therefore leaves any earlier file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(textDump(windows, messages).toUtf8());
    return file.commit();
}
