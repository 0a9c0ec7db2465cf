#pragma once

#include "app/settings/catalogueini.h"

#include <QList>
#include <QString>

// The animation catalogue: which animations the chosen crosses offer, in which
// order, under which names, and where their pictures are. An animation item
// stores its 1-based position in this list, so the order is part of the
// program files and of what the crosses are sent.
//
// Plain computation over the settings and the language file as read; the
// callers read the files.

// The family of the chosen crosses, as far as the catalogue cares.
struct CatalogueChoice {
    bool largeFamily = false; // LD, HD and the other large crosses
    bool fpCross = false;     // an FP cross is among the chosen crosses
};

// The lists merged for the family, in order, each number once:
// large family: LDList, SpecilList, RandomList;
// otherwise: GBList, RandomList_GB, then RandomList_FP with an FP cross or
// SpecilList without one.
// An item stores positions 1..200, so the list stops at 200 entries.
QList<int> mergedAnimationNumbers(const AnimationLists &lists, CatalogueChoice choice);

// The animations the cross plays in random mode, for the family.
QList<int> randomAnimationNumbers(const AnimationLists &lists, CatalogueChoice choice);

enum class AnimationVariant { Moving, Still };

// The picture of an animation relative to the home folder, with '/'
// separators: video/N.gif, or video/Ani_Static/N.gif for the still variant.
// When N written with three digits occurs in `languageAni`, ENGLISH, NEDERLANDS
// and ITALIANO take the files of video/SAnimination/English, Belgium and
// Italian (the still variant in their S/ subfolder); every other language the
// plain folders.
QString animationFile(int number, AnimationVariant variant, const QString &language,
                      const QString &languageAni);

// The name of the animation at list index `index` (from 0) with animation
// number `number`: the language file's entry of the item-type list
// (animationNameKey: "filetypeForm.ComboBox2Items.N", indexed by the list
// index for FRANCAIS and by the number minus 1 otherwise). A missing entry
// keeps the list's built-in text "Animination k".
QString animationNameKey(const QString &language, int index, int number);
QString animationName(const IniValues &languageFile, const QString &language, int index, int number);

// QMovie's speed factor in percent for a speed code: 1 -> 305, 2 -> 203,
// 3 -> 153, 5 -> 101, 7 -> 70; any other code plays the file as it is (100).
int animationSpeedPercent(int speedCode);

struct AnimationEntry {
    int position = 0; // from 1: what an animation item stores in nameint
    int number = 0;
    QString name;
    QString file;       // relative to the home folder
    QString staticFile; // the still variant
    bool random = false;

    QString fileFor(AnimationVariant variant) const
    {
        return variant == AnimationVariant::Still ? staticFile : file;
    }
    bool operator==(const AnimationEntry &) const = default;
};

class AnimationCatalogue
{
public:
    AnimationCatalogue() = default;

    // The catalogue for the chosen crosses, from the settings (sections
    // AnimationList and GBAnimination) and the language file.
    static AnimationCatalogue build(const IniValues &settings, const IniValues &languageFile,
                                    const QString &language, CatalogueChoice choice);

    const QList<AnimationEntry> &entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    // Nothing outside 1..size().
    const AnimationEntry *atPosition(int position) const;
    const AnimationEntry *forNumber(int number) const;

private:
    QList<AnimationEntry> m_entries;
};
