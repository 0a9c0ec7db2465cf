#pragma once

#include "app/settings/homefolder.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Copies the folder tree `source` into `target`: every folder, and every file
// that `target` does not have yet. Files already there are never touched, so
// the user's settings, programs and history survive; content added to the
// installation later arrives at the next start. Copies are writable by their
// owner even when the installation is not. Returns what could not be copied,
// one line each; empty when everything is in place.
QStringList copyMissingContent(const QString &source, const QString &target);

// The language a home made for the user starts in, from the system's locale:
// fr -> FRANCAIS, nl -> NEDERLANDS, it -> ITALIANO, anything else -> ENGLISH.
QString languageOfLocale(const QLocale &locale);

// The user's home made from the installed content (copyMissingContent); when
// that copy brings the settings file, its `Language` is the locale's, so
// that the first start speaks the user's language. Content copied into an
// existing home leaves its language alone.
QStringList setUpUserHome(const QString &content, const QString &root, const QLocale &locale);

// The home folder this process uses, made ready.
struct HomeSetup {
    HomeFolder home;
    HomeSource source = HomeSource::ProgramFolder;
    QStringList problems; // what could not be created or copied
};

// Chooses the home (HomeFolder::choiceForThisProcess). When it is the user's
// data folder, creates it and copies into it what is missing of the installed
// default content (setUpUserHome, in the system's locale). Any other home is
// used as it stands.
HomeSetup setUpHomeForThisProcess(const std::optional<QString> &option);

// What makes a chosen home folder unusable. Every program checks it the same
// way before it reads or writes anything there.
enum class HomeProblem {
    Missing,
    NotAFolder,
    NotWritable,
};
std::optional<HomeProblem> homeFolderProblem(const QString &root);

// "the home folder /srv/x (from VELTRANO_HOME) does not exist": the folder,
// where its choice came from, and what is wrong with it.
QString homeProblemText(const QString &root, HomeSource source, HomeProblem problem);
