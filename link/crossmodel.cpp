/*
 * Derives a cross's model code, class, page size and text-picture name from its serial number. Two
 * lookup tables first rewrite variant pairs and dealer prefixes to base pairs. ModelCode applies
 * both rewrites and keeps three characters, while CrossClassOf applies only the dealer rewrite
 * before matching against its class lists. The page and picture helpers take a model code that has
 * already been derived.
 */
#include "link/crossmodel.h"

#include "program/textpicturefiles.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Pair = std::pair<const char *, const char *>;

// Searched in array order and the first pair found wins, so a serial holding both "RT" and "HT" is
// mapped by "RT".
constexpr std::array<Pair, 5> kVariants = {{
    {"RT", "LD"},
    {"FT", "FP"},
    {"GT", "LD"},
    {"LT", "LD"},
    {"HT", "HD"},
}};

// Each dealer text lists the prefixes of one base pair. The match is a search
// in the text, as the crosses' tools have always done it.
constexpr std::array<Pair, 4> kAliases = {{
    {"AF BF CF DF EF FF GF HF JF KF", "FP"},
    {"AG BG CG DG EG FG GG HG JG KG SL", "GB"},
    {"AH BH CH DH EH FH GH HH JH KH", "HD"},
    {"AL BL CL DL EL FL GL HL JL KL", "LD"},
}};

const QStringList &largeCodes()
{
    static const QStringList codes = {
        QStringLiteral("LD0"), QStringLiteral("LD1"), QStringLiteral("LD2"), QStringLiteral("LD3"),
        QStringLiteral("HD1"), QStringLiteral("HD2"), QStringLiteral("HD3"), QStringLiteral("HD4"),
        QStringLiteral("GB2"), QStringLiteral("GB3"), QStringLiteral("CF0"), QStringLiteral("LT0"),
        QStringLiteral("LT1"), QStringLiteral("HT1"), QStringLiteral("HT2"), QStringLiteral("HT3"),
        QStringLiteral("HT4"), QStringLiteral("RT0"), QStringLiteral("RT1"), QStringLiteral("GT0"),
        QStringLiteral("GT1"),
    };
    return codes;
}

// A plain substring search of the text; an empty part never matches.
bool occursIn(const QString &part, const char *text)
{
    return !part.isEmpty() && QLatin1String(text).contains(part);
}

} // namespace

bool isSerialNumber(const QString &text)
{
    constexpr int kSerialLength = 10;
    // Only code units 0x21..0x7E pass, so space, control characters and anything beyond ASCII are
    // refused; exactly ten are required.
    return text.size() == kSerialLength && std::all_of(text.begin(), text.end(), [](QChar ch) {
               return ch.unicode() > 0x20 && ch.unicode() < 0x7F;
           });
}

QString NormaliseVariant(const QString &serial)
{
    // A serial without 'T' cannot hold any variant pair, so it is returned unchanged.
    if (!serial.contains(QLatin1Char('T')))
        return serial;
    for (const auto &[variant, base] : kVariants) {
        if (serial.contains(QLatin1String(variant))) {
            QString normalised = serial;
            // replace() rewrites every occurrence, not just the leading one: "RT0RT-0001" becomes
            // "LD0LD-0001".
            return normalised.replace(QLatin1String(variant), QLatin1String(base));
        }
    }
    return serial;
}

QString NormaliseAlias(const QString &serial)
{
    // Shorter than a prefix: nothing to map.
    if (serial.size() < 2)
        return serial;
    const QString prefix = serial.left(2);
    for (const auto &[prefixes, base] : kAliases) {
        if (occursIn(prefix, prefixes)) {
            QString normalised = serial;
            // Example: "AL010-0006" has prefix "AL", found in the LD list, giving "LD010-0006";
            // any later "AL" is rewritten as well.
            return normalised.replace(prefix, QLatin1String(base));
        }
    }
    return serial;
}

QString ModelCode(const QString &serial)
{
    // Variant first, then dealer: "HT1..." becomes "HD1...", and the alias step then sees a base
    // prefix that it leaves alone.
    return NormaliseAlias(NormaliseVariant(serial)).left(3);
}

CrossClass CrossClassOf(const QString &serial)
{
    // Tried in the order FP, GB, Large. Because of substring matching, a code shorter than three
    // characters, such as "GB", can still match a list.
    const QString code = NormaliseAlias(serial).left(3);
    if (occursIn(code, "FP0FP1FP2FP3FT0"))
        return CrossClass::FP;
    if (occursIn(code, "GB0GB1"))
        return CrossClass::GB;
    // Unlike the two searches above, this is an exact match against whole three-character codes.
    if (largeCodes().contains(code))
        return CrossClass::Large;
    return CrossClass::Other;
}

int PageBytes(const QString &modelCode)
{
    // Any code starting "HD" counts, whatever its digit; 216 is 72 × 24 / 8 and 96 is 48 × 16 / 8,
    // matching textPageSize.
    return modelCode.startsWith(QLatin1String("HD")) ? 216 : 96;
}

QSize textPageSize(const QString &modelCode)
{
    return modelCode.startsWith(QLatin1String("HD")) ? QSize(72, 24) : QSize(48, 16);
}

QString sentPictureModel(const QString &modelCode)
{
    // GB2 and GB3 crosses show the LD pictures.
    if (modelCode.contains(QLatin1String("GB2")))
        return QStringLiteral("LD0");
    if (modelCode.contains(QLatin1String("GB3")))
        return QStringLiteral("LD1");
    return modelCode;
}

QString textPictureSuffix(const QString &modelCode)
{
    // Example: "GB3" gives "_LD1.bmp", and "HD2" gives "_HD2.bmp".
    return QLatin1Char('_') + sentPictureModel(modelCode) + QStringLiteral(".bmp");
}

QString textPictureFile(const QString &dirstr, const QString &modelCode)
{
    // The redirected model is passed on, so GB2 items use the LD0 picture file.
    return modelPictureFile(dirstr, sentPictureModel(modelCode));
}
