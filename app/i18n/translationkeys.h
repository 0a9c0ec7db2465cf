#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LanguageFile;

// A key of section `Translations` that applying a language can use, with the
// text the component has now.
struct TranslationKey {
    QString key;
    QString text;
    // Whether every language file must carry the key: texts without a letter
    // (":", "-", "1", an empty label filled at run time) need no translation,
    // though a file may still give one.
    bool required = true;
};

// The shapes of the keys: "window.Caption", "window.component.Caption",
// ".Hint" for buttons, ".hint" for tool buttons that show only their picture,
// ".caption" for radio buttons (keys are compared without regard to case, the
// spellings are those the dump writes), "window.componentItems.N" for the
// entries of lists, combo boxes and radio groups, and
// "window.componentColumns.N" for the column titles of list views.
namespace translationkey {
QString windowCaption(const QString &window);
QString caption(const QString &window, const QString &component);
QString radioCaption(const QString &window, const QString &component);
QString hint(const QString &window, const QString &component);
QString toolHint(const QString &window, const QString &component);
QString item(const QString &window, const QString &component, int index);
QString column(const QString &window, const QString &component, int index);
} // namespace translationkey

// Whether a text has anything to translate: at least one letter.
bool needsTranslation(const QString &text);

// The animation names, "filetypeForm.ComboBox2Items.N": the animation
// catalogue and the upgrade read and write them in the language files
// directly, so they are neither required nor unknown.
bool isAnimationNameKey(const QString &key);

// A text the editor shows from a language file besides the windows'
// components and the messages: an effect name of the option lists (section
// `mode`), the name of an animation of the catalogue (`Translations`,
// "filetypeForm.ComboBox2Items.N"). Without it the editor would show the
// settings' name, or a built-in one, in every language.
struct ShownKey {
    QString section;
    QString key;
};

// A language file compared with every key the application can use: the keys
// of the windows, every message key of both sections and the shown keys.
// Entries read "[Section] key".
struct LanguageCheck {
    QStringList missing; // required keys the file lacks
    QStringList unknown; // keys of the file that nothing uses (misspelt, or left over)
    bool complete() const { return missing.isEmpty(); }
};
LanguageCheck checkLanguageFile(const QList<TranslationKey> &windowKeys, const LanguageFile &file,
                                const QList<ShownKey> &shownKeys = {});
