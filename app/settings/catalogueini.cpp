/*
 * Reads the animation catalogue, the enabled animations and the effect names from an IniValues
 * snapshot, falling back to built-in defaults where a key is missing. Each reader is independent
 * and returns plain strings or lists, so callers can read the settings in any order. The
 * one-argument readEffectNames passes an empty language document to the two-argument form, so only
 * the settings' names and the fallbacks apply. effectNameKeys fixes both how many effect names
 * there are and the key each one is read from.
 */
#include "app/settings/catalogueini.h"

namespace {

const QString kGbSection = QStringLiteral("GBAnimination");
const QString kAnimationSection = QStringLiteral("Animination");
const QString kModeSection = QStringLiteral("mode");
const QString kListSection = QStringLiteral("AnimationList");

// The number of leading characters dropped from each key of the enabled-animations section: a key
// of eleven characters yields its last two as the animation number.
constexpr qsizetype kAnimationKeyPrefix = 9;
// Effect codes are bytes; a damaged `count` must not make the lists endless.
constexpr int kMaxEffects = 255;

} // namespace

GbAnimationKeys readGbAnimationKeys(const IniValues &ini)
{
    return {
        ini.readString(kGbSection, QStringLiteral("GB"),
                       QStringLiteral("01,02,04,05,06,21,22,24,25,26,28,29,30,31,32,33,34,35,36,"
                                      "37,38,39,40,41")),
        ini.readString(kGbSection, QStringLiteral("LanguageAni"),
                       QStringLiteral("14,15,16,17,19,20,21,23,24,25")),
    };
}

EnabledAnimations readEnabledAnimations(const IniValues &ini)
{
    EnabledAnimations result;
    const QList<IniEntry> lines = ini.readSectionValues(kAnimationSection);
    // Starts at 1, so the section's first entry is never taken as an animation, whatever its
    // value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the last character is tested, so "1", "01" and "11" enable an animation while "10"
        // does not.
        if (!lines[i].value.endsWith(QLatin1Char('1')))
            continue;
        result.numbers.append(lines[i].key.mid(kAnimationKeyPrefix));
        // The entry name counts enabled animations, not key numbers: the third enabled line
        // becomes "Animination 3" whatever number its key carries.
        result.entryNames.append(QStringLiteral("Animination %1").arg(result.numbers.size()));
    }
    return result;
}

QStringList effectNameKeys(const IniValues &settings)
{
    // A missing count gives 18 effects and a negative one gives 0, which leaves just "no".
    const int count = qBound(0, settings.readInteger(kModeSection, QStringLiteral("count"), 18), kMaxEffects);
    QStringList keys{QStringLiteral("no")};
    for (int k = 1; k <= count; ++k)
        keys.append(QStringLiteral("mode%1").arg(k));
    return keys;
}

EffectNames readEffectNames(const IniValues &ini)
{
    return readEffectNames(ini, IniValues(IniDocument()));
}

EffectNames readEffectNames(const IniValues &settings, const IniValues &language)
{
    const auto text = [&](const QString &key, const QString &fallback) {
        // Lookup order per key is the language file, then the settings, then the numbered
        // fallback.
        return language.readString(kModeSection, key, settings.readString(kModeSection, key, fallback));
    };
    EffectNames names;
    const QStringList keys = effectNameKeys(settings);
    // Only the departure list gets the "no" entry. With count 2, arrival is [mode1, mode2] and
    // departure is [no, mode1, mode2], so departure index k matches arrival index k-1.
    names.departure.append(text(keys.constFirst(), QStringLiteral("Non")));
    for (int k = 1; k < keys.size(); ++k) {
        names.arrival.append(text(keys[k], QStringLiteral("Arrivée%1").arg(k)));
        names.departure.append(text(keys[k], QStringLiteral("Départ%1").arg(k)));
    }
    return names;
}

AnimationLists readAnimationLists(const IniValues &ini)
{
    const auto list = [&](const char *key) {
        // A missing list key reads as an empty string.
        return ini.readString(kListSection, QLatin1String(key), QString());
    };
    return {list("LDList"), list("SpecilList"),    list("RandomList"),
            list("GBList"), list("RandomList_GB"), list("RandomList_FP")};
}

QList<int> parseNumberList(const QString &commaSeparated)
{
    QList<int> numbers;
    // Empty parts are skipped and each part is trimmed before base-10 conversion. "01,,x, 4" gives
    // {1, 4}: "x" fails toInt and is dropped.
    for (const QString &part : commaSeparated.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}
