/*
 * Builds the keys of section Translations from window and component names, and checks a language
 * file against them. Keys the application needs but the file lacks go to missing; keys the file
 * has but nothing reads go to unknown. Each is reported as a "[section] key" line.
 */
#include "app/i18n/translationkeys.h"

#include "app/i18n/languagefile.h"
#include "app/i18n/messagecatalogue.h"

#include <QRegularExpression>
#include <QSet>

namespace translationkey {

QString windowCaption(const QString &window)
{
    return window + QStringLiteral(".Caption");
}

QString caption(const QString &window, const QString &component)
{
    return window + QLatin1Char('.') + component + QStringLiteral(".Caption");
}

QString radioCaption(const QString &window, const QString &component)
{
    // This is the lower-case spelling, unlike caption(): ("tpform", "rg1") gives
    // tpform.rg1.caption.
    return window + QLatin1Char('.') + component + QStringLiteral(".caption");
}

QString hint(const QString &window, const QString &component)
{
    return window + QLatin1Char('.') + component + QStringLiteral(".Hint");
}

QString toolHint(const QString &window, const QString &component)
{
    return window + QLatin1Char('.') + component + QStringLiteral(".hint");
}

QString item(const QString &window, const QString &component, int index)
{
    // ("filetypeForm", "ComboBox2", 3) gives filetypeForm.ComboBox2Items.3, a form that
    // isAnimationNameKey() accepts.
    return window + QLatin1Char('.') + component + QStringLiteral("Items.") + QString::number(index);
}

QString column(const QString &window, const QString &component, int index)
{
    return window + QLatin1Char('.') + component + QStringLiteral("Columns.") + QString::number(index);
}

} // namespace translationkey

bool needsTranslation(const QString &text)
{
    // Returns false for an empty text or one made only of digits and signs, such as "12:00".
    for (const QChar character : text) {
        if (character.isLetter())
            return true;
    }
    return false;
}

bool isAnimationNameKey(const QString &key)
{
    // Item keys of this form are accepted in a file even though no window lists them. The match
    // ignores case and needs one or more digits after the last dot.
    static const QRegularExpression pattern(QStringLiteral("^filetypeForm\\.ComboBox2Items\\.\\d+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(key).hasMatch();
}

namespace {

QString entry(const QString &section, const QString &key)
{
    // ("Message", "nofile") gives "[Message] nofile".
    return QLatin1Char('[') + section + QStringLiteral("] ") + key;
}

void checkTranslations(const QList<TranslationKey> &windowKeys, const LanguageFile &file,
                       LanguageCheck &check)
{
    const QString section = languagesection::translations();
    QSet<QString> usable;
    for (const TranslationKey &key : windowKeys) {
        usable.insert(key.key.toCaseFolded());
        // Every key goes into usable so the file's extra keys can be judged, but only required
        // keys are reported missing.
        if (key.required && !file.translation(key.key))
            check.missing.append(entry(section, key.key));
    }
    for (const QString &key : file.translationKeys()) {
        // Keys are compared after case folding, so a file key that differs from a window key only
        // in case is not reported as unknown.
        if (!usable.contains(key.toCaseFolded()) && !isAnimationNameKey(key))
            check.unknown.append(entry(section, key));
    }
}

void checkMessages(const LanguageFile &file, LanguageCheck &check)
{
    // Each section is checked only against the catalogue entries of that section. A key placed in
    // the wrong section is therefore reported missing in one section and unknown in the other.
    for (const MessageSection section : {MessageSection::Message, MessageSection::NewMessage}) {
        const QString name = messageSectionName(section);
        QSet<QString> present;
        for (const IniEntry &line : file.messageEntries(name))
            present.insert(line.key.toCaseFolded());
        QSet<QString> known;
        for (const MessageDefinition &message : messageCatalogue()) {
            if (message.section != section)
                continue;
            const QString key = message.key.toString();
            known.insert(key.toCaseFolded());
            if (!present.contains(key.toCaseFolded()))
                check.missing.append(entry(name, key));
        }
        for (const IniEntry &line : file.messageEntries(name)) {
            if (!known.contains(line.key.toCaseFolded()))
                check.unknown.append(entry(name, line.key));
        }
    }
}

} // namespace

LanguageCheck checkLanguageFile(const QList<TranslationKey> &windowKeys, const LanguageFile &file,
                                const QList<ShownKey> &shownKeys)
{
    LanguageCheck check;
    checkTranslations(windowKeys, file, check);
    checkMessages(file, check);
    for (const ShownKey &shown : shownKeys) {
        const QString line = entry(shown.section, shown.key);
        // Skips a line that checkTranslations or checkMessages already reported, so each missing
        // entry appears once. The comparison is on the exact line text.
        if (!file.has(shown.section, shown.key) && !check.missing.contains(line))
            check.missing.append(line);
    }
    return check;
}
