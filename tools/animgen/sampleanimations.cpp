/*
 * Builds the sample animations from two tables: word samples, drawn per language as a blinking or
 * scrolling word with a two-line still, and motif samples, each handed to a drawing function in
 * motifs. sampleAnimationNumbers merges and sorts the numbers of both tables. sampleAnimation
 * looks a number up among the words first, then among the motifs. sampleAnimationFiles walks the
 * sorted numbers and encodes each sample's frames and its still as two GIF files: once with the
 * French folder name for a motif, once per language for a word.
 */
#include "tools/animgen/sampleanimations.h"

#include "render/animationcatalogue.h"

#include <algorithm>
#include <array>

namespace {

// A word in the four languages, and its still variant on two lines.
struct Word {
    const char *text;
    const char *firstLine;
    const char *secondLine;
};
using Words = std::array<Word, 4>; // Francais, English, Nederlands, Italiano

// Chooses, in sampleAnimation, between blinkingWord and scrollingWord.
enum class WordMotion { Blink, Scroll };

struct WordSample {
    int number;
    WordMotion motion;
    Words words;
};

// Each Words array is indexed by the value of SampleLanguage, so its entries must keep the enum's
// order. A number also listed in kMotifSamples would appear twice in sampleAnimationNumbers and
// would be drawn as the word both times.
const WordSample kWordSamples[] = {
    {3, WordMotion::Blink, {{{"OUVERT", "", ""}, {"OPEN", "", ""}, {"OPEN", "", ""}, {"APERTO", "", ""}}}},
    {14,
     WordMotion::Scroll,
     {{{"PHARMACIE", "PHARMA", "CIE"},
       {"PHARMACY", "PHARMA", "CY"},
       {"APOTHEEK", "APOT", "HEEK"},
       {"FARMACIA", "FARMA", "CIA"}}}},
    {21,
     WordMotion::Scroll,
     {{{"BIENVENUE", "BIEN", "VENUE"},
       {"WELCOME", "WEL", "COME"},
       {"WELKOM", "WEL", "KOM"},
       {"BENVENUTI", "BEN", "VENUTI"}}}},
};

struct MotifSample {
    int number;
    SampleAnimation (*draw)();
};

// The numbers fill the gaps left by the word samples; sampleAnimationNumbers sorts them, so the
// order here does not matter.
const MotifSample kMotifSamples[] = {
    {1, motifs::scrollingCross}, {2, motifs::beatingHeart},  {4, motifs::clockHand},
    {5, motifs::wave},           {6, motifs::sparkles},      {7, motifs::bouncingBall},
    {8, motifs::rings},          {9, motifs::heartbeatLine}, {10, motifs::marchingCrosses},
    {11, motifs::capsule},       {12, motifs::stripes},      {13, motifs::bubbles},
    {15, motifs::rain},          {16, motifs::snake},        {22, motifs::sweep},
    {23, motifs::chequers},      {24, motifs::growingCross}, {25, motifs::stars},
};

constexpr int Band = LedFrame::Columns;

int centredColumn(const TMyArray &text)
{
    const int width = text.empty() ? 0 : static_cast<int>(text.front().size());
    // For a text 20 columns wide: (48 - 20) / 2 = 14. An empty text gives Band / 2, and a text
    // wider than the band gives a negative column, so it overflows both edges alike.
    return (Band - width) / 2;
}

LedFrame centredWord(const QString &word)
{
    const TMyArray text = ledText(word);
    LedFrame frame;
    frame.lightSource(text, centredColumn(text), 0);
    return frame;
}

// Two lines of the 8 x 8 font, whose glyphs sit at rows 4..11 of a source.
LedFrame twoLines(const QString &first, const QString &second)
{
    const TMyArray top = ledText(first, FaceFont::Font8x8);
    const TMyArray bottom = ledText(second, FaceFont::Font8x8);
    LedFrame frame;
    // With the source's top at row -4, glyph rows 4..11 land on frame rows 0..7; at row 4 they
    // land on rows 8..15.
    frame.lightSource(top, centredColumn(top), -4);
    frame.lightSource(bottom, centredColumn(bottom), 4);
    return frame;
}

SampleAnimation blinkingWord(const Word &word)
{
    SampleAnimation sample;
    // Six lit frames and two dark ones at 12 cs give 72 cs on and 24 cs off per loop.
    sample.delayCs = 12;
    sample.still = centredWord(QString::fromLatin1(word.text));
    for (int k = 0; k < 6; ++k)
        sample.frames.append(sample.still);
    sample.frames.append(LedFrame{});
    sample.frames.append(LedFrame{});
    return sample;
}

// The word comes in from the right two columns a frame and leaves on the left.
SampleAnimation scrollingWord(const Word &word)
{
    const TMyArray text = ledText(QString::fromLatin1(word.text));
    const int width = static_cast<int>(text.front().size());
    SampleAnimation sample;
    sample.delayCs = 5;
    sample.still = twoLines(QString::fromLatin1(word.firstLine), QString::fromLatin1(word.secondLine));
    // Starts fully off the right edge and stops once the word is fully off the left. For a
    // 40-column word: columns 48, 46, ..., -38, which is 44 frames.
    for (int column = Band; column > -width; column -= 2) {
        LedFrame frame;
        frame.lightSource(text, column, 0);
        sample.frames.append(frame);
    }
    return sample;
}

// Linear search over the static table, so the pointer stays valid; nullptr when the number is not
// a word.
const WordSample *wordSample(int number)
{
    for (const WordSample &sample : kWordSamples) {
        if (sample.number == number)
            return &sample;
    }
    return nullptr;
}

// The language names the catalogue's folders go by.
struct LanguageName {
    SampleLanguage language;
    const char *name;
};
// The order here only sets the order of the files; the name is the folder's.
constexpr LanguageName kLanguages[] = {
    {SampleLanguage::Francais, "FRANCAIS"},
    {SampleLanguage::English, "ENGLISH"},
    {SampleLanguage::Nederlands, "NEDERLANDS"},
    {SampleLanguage::Italiano, "ITALIANO"},
};

void appendFiles(QList<SampleFile> &files, int number, const SampleAnimation &sample, const QString &language)
{
    // A word sample counts as language-specific, as the settings' LanguageAni
    // list says of it.
    const QString languageAni = QString::asprintf("%.3d", number);
    // The moving file holds every frame; the still file holds one frame with the same delay.
    files.append({animationFile(number, AnimationVariant::Moving, language, languageAni),
                  encodeCrossAnimation(sample.frames, sample.delayCs)});
    files.append({animationFile(number, AnimationVariant::Still, language, languageAni),
                  encodeCrossAnimation({sample.still}, sample.delayCs)});
}

} // namespace

QList<int> sampleAnimationNumbers()
{
    QList<int> numbers;
    for (const WordSample &sample : kWordSamples)
        numbers.append(sample.number);
    for (const MotifSample &sample : kMotifSamples)
        numbers.append(sample.number);
    // Word and motif numbers interleave (3 falls between 2 and 4), so the merged list must be
    // sorted.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool isWordSample(int number)
{
    return wordSample(number) != nullptr;
}

std::optional<SampleAnimation> sampleAnimation(int number, SampleLanguage language)
{
    if (const WordSample *sample = wordSample(number)) {
        // The enum's value picks the array entry, which relies on Words keeping the enum's order.
        const Word &word = sample->words[static_cast<std::size_t>(language)];
        return sample->motion == WordMotion::Blink ? blinkingWord(word) : scrollingWord(word);
    }
    for (const MotifSample &sample : kMotifSamples) {
        if (sample.number == number)
            return sample.draw();
    }
    // Reached for a number in neither table, such as 17.
    return std::nullopt;
}

QList<SampleFile> sampleAnimationFiles()
{
    QList<SampleFile> files;
    for (const int number : sampleAnimationNumbers()) {
        if (!isWordSample(number)) {
            // The optional holds a value here, since every number comes from one of the tables.
            // Motifs have no words, so each is written once under the French name.
            appendFiles(files, number, *sampleAnimation(number), QStringLiteral("FRANCAIS"));
            continue;
        }
        // Each word gives 4 × 2 files, so 3 words and 18 motifs give 24 + 36 = 60 files.
        for (const LanguageName &language : kLanguages)
            appendFiles(files, number, *sampleAnimation(number, language.language),
                        QString::fromLatin1(language.name));
    }
    return files;
}
