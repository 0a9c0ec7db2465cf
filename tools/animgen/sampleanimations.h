#pragma once

#include "tools/animgen/gifencoder.h"
#include "tools/animgen/ledframe.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The sample animations the installation ships, drawn here from simple
// motifs so that a fresh installation plays something: one per animation
// number of the demo settings' lists, each with its still variant. A few are
// words, with a picture per language.

struct SampleAnimation {
    QList<LedFrame> frames; // played in a loop
    int delayCs = 10;       // per frame, in hundredths of a second
    LedFrame still;         // the still variant
};

// The languages that have pictures of their own; the plain folders hold the
// French pictures.
enum class SampleLanguage { Francais, English, Nederlands, Italiano };

// Every animation number that has a sample, in increasing order.
QList<int> sampleAnimationNumbers();
// Whether the number's sample is a word, drawn once per language.
bool isWordSample(int number);

std::optional<SampleAnimation> sampleAnimation(int number,
                                               SampleLanguage language = SampleLanguage::Francais);

// One GIF file of the installation: its path relative to the home folder and
// its bytes.
struct SampleFile {
    QString path;
    QByteArray bytes;
};
// Every sample picture, moving and still, plain and per language, in the
// folders the animation catalogue looks in.
QList<SampleFile> sampleAnimationFiles();

// The motifs, one function each (samplemotifs.cpp).
namespace motifs {
SampleAnimation scrollingCross();
SampleAnimation beatingHeart();
SampleAnimation clockHand();
SampleAnimation wave();
SampleAnimation sparkles();
SampleAnimation bouncingBall();
SampleAnimation rings();
SampleAnimation heartbeatLine();
SampleAnimation marchingCrosses();
SampleAnimation capsule();
SampleAnimation stripes();
SampleAnimation bubbles();
SampleAnimation rain();
SampleAnimation snake();
SampleAnimation sweep();
SampleAnimation chequers();
SampleAnimation growingCross();
SampleAnimation stars();
} // namespace motifs
