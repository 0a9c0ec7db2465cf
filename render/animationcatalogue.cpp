/*
 * Builds the list of animations offered for a family of crosses from comma-separated number lists
 * in the settings. Each entry then gets its 1-based position, a translated name, moving and still
 * picture paths, and a random flag. mergedAnimationNumbers fixes the order, and so the positions
 * that items store; randomAnimationNumbers only decides which entries carry the random flag. The
 * picture paths depend on the language and on whether the number, written with three digits,
 * appears in the LanguageAni text. Entries are looked up by position through atPosition or by
 * animation number through forNumber.
 */
#include "render/animationcatalogue.h"

#include "program/itemkinds.h"

namespace {

const QString kTranslations = QStringLiteral("Translations");

// Appends the numbers not listed yet, up to the most an item can store.
void appendNew(QList<int> &merged, const QString &commaSeparated)
{
    // The cap is checked before each number, so once it is reached every later number, in this
    // list and in the lists appended after it, is dropped. A number found in several lists keeps
    // the position of its first appearance: merged {5, 7} and a text that parses to 7 and 9 give
    // {5, 7, 9}.
    for (const int number : parseNumberList(commaSeparated)) {
        if (merged.size() >= kindcode::LastAnimation)
            return;
        if (!merged.contains(number))
            merged.append(number);
    }
}

struct LanguageFolder {
    const char *language;
    const char *folder;
};

// Languages whose language-specific animations have folders of their own.
constexpr LanguageFolder kLanguageFolders[] = {
    {"ENGLISH", "video/SAnimination/English/"},
    {"NEDERLANDS", "video/SAnimination/Belgium/"},
    {"ITALIANO", "video/SAnimination/Italian/"},
};

// Exact, case-sensitive match on the language name; any other language yields an empty string,
// which animationFile reads as no folder of its own.
QString languageFolder(const QString &language)
{
    for (const LanguageFolder &entry : kLanguageFolders) {
        if (language == QLatin1String(entry.language))
            return QString::fromLatin1(entry.folder);
    }
    return {};
}

} // namespace

QList<int> mergedAnimationNumbers(const AnimationLists &lists, CatalogueChoice choice)
{
    QList<int> merged;
    if (choice.largeFamily) {
        appendNew(merged, lists.ldList);
        appendNew(merged, lists.specilList);
        appendNew(merged, lists.randomList);
    } else {
        appendNew(merged, lists.gbList);
        appendNew(merged, lists.randomListGb);
        // Without an FP cross the special list comes last, after both GB lists; the large family
        // takes it second.
        appendNew(merged, choice.fpCross ? lists.randomListFp : lists.specilList);
    }
    return merged;
}

QList<int> randomAnimationNumbers(const AnimationLists &lists, CatalogueChoice choice)
{
    // Only a membership test reads this list, so a number present in both GB random lists does no
    // harm.
    if (choice.largeFamily)
        return parseNumberList(lists.randomList);
    QList<int> numbers = parseNumberList(lists.randomListGb);
    if (choice.fpCross)
        numbers += parseNumberList(lists.randomListFp);
    return numbers;
}

QString animationFile(int number, AnimationVariant variant, const QString &language,
                      const QString &languageAni)
{
    const bool still = variant == AnimationVariant::Still;
    // The installation writes LanguageAni with three digits; the test is on
    // the text as written.
    const QString threeDigits = QString::asprintf("%.3d", number);
    const QString ownFolder = languageFolder(language);
    QString folder;
    // Example: ENGLISH, number 12 and a LanguageAni containing "012" give
    // video/SAnimination/English/12.gif and video/SAnimination/English/S/12.gif; otherwise
    // video/12.gif and video/Ani_Static/12.gif. The file name always uses the unpadded number.
    if (!ownFolder.isEmpty() && languageAni.contains(threeDigits))
        folder = ownFolder + (still ? QStringLiteral("S/") : QString());
    else
        folder = still ? QStringLiteral("video/Ani_Static/") : QStringLiteral("video/");
    return folder + QString::number(number) + QStringLiteral(".gif");
}

namespace {

int nameEntry(const QString &language, int index, int number)
{
    // For animation 12 at list index 3, the key ends in .3 for FRANCAIS and in .11 for every other
    // language.
    return language == QLatin1String("FRANCAIS") ? index : number - 1;
}

} // namespace

QString animationNameKey(const QString &language, int index, int number)
{
    return QStringLiteral("filetypeForm.ComboBox2Items.%1").arg(nameEntry(language, index, number));
}

QString animationName(const IniValues &languageFile, const QString &language, int index, int number)
{
    // The default counts from 1 on the same entry, so the example above falls back to "Animination
    // 4" in French and "Animination 12" otherwise.
    return languageFile.readString(
        kTranslations, animationNameKey(language, index, number),
        QStringLiteral("Animination %1").arg(nameEntry(language, index, number) + 1));
}

int animationSpeedPercent(int speedCode)
{
    switch (speedCode) {
    case 1:
        return 305;
    case 2:
        return 203;
    case 3:
        return 153;
    case 5:
        return 101;
    case 7:
        return 70;
    // Codes 4, 6, 0 and any other unlisted value play at the file's own speed.
    default:
        return 100;
    }
}

AnimationCatalogue AnimationCatalogue::build(const IniValues &settings, const IniValues &languageFile,
                                             const QString &language, CatalogueChoice choice)
{
    const AnimationLists lists = readAnimationLists(settings);
    const QString languageAni = readGbAnimationKeys(settings).languageAni;
    // Computed once, before the loop; each entry is flagged only if its number occurs here.
    const QList<int> random = randomAnimationNumbers(lists, choice);
    AnimationCatalogue catalogue;
    const QList<int> numbers = mergedAnimationNumbers(lists, choice);
    for (int index = 0; index < numbers.size(); ++index) {
        const int number = numbers[index];
        // The position is index + 1, the inverse of atPosition's position - 1.
        catalogue.m_entries.append({
            index + 1,
            number,
            animationName(languageFile, language, index, number),
            animationFile(number, AnimationVariant::Moving, language, languageAni),
            animationFile(number, AnimationVariant::Still, language, languageAni),
            random.contains(number),
        });
    }
    return catalogue;
}

const AnimationEntry *AnimationCatalogue::atPosition(int position) const
{
    // Position 0 and negative values are rejected as well; the pointer refers into m_entries and
    // stays valid only while the catalogue is unchanged.
    if (position < 1 || position > size())
        return nullptr;
    return &m_entries[position - 1];
}

const AnimationEntry *AnimationCatalogue::forNumber(int number) const
{
    // Linear scan that returns the first match; the merge keeps numbers unique, so at most one
    // entry can match.
    for (const AnimationEntry &entry : m_entries) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}
