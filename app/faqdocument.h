#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"

#include <QString>

#include <optional>

// The FAQ document of a language, relative to the home folder:
// "FAQ/FAQ_fr.pdf" for FRANCAIS, ... ; other languages have none.
std::optional<QString> faqDocumentFor(const QString &language);

// Why the FAQ of the current language cannot be shown.
enum class FaqProblem {
    None,
    NoDocumentForLanguage, // a language without a FAQ document
    Missing,               // the language has one, but its file is not there
    NoViewer,              // the file is there, but nothing could open it
};

struct FaqLookup {
    FaqProblem problem = FaqProblem::None;
    QString path; // the document's full path when the language has one
};

// Finds the document of `language` in the home folder.
FaqLookup locateFaqDocument(const HomeFolder &home, const QString &language);

// What the user is told, in the messages of `texts`; empty for FaqProblem::None.
QString faqProblemText(const FaqLookup &lookup, const QString &language,
                       const MessageTextLookup &texts = builtInMessageText);
