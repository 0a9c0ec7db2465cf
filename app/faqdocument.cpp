/*
 * Maps a language name to its FAQ PDF under the home folder, checks that the file is there and
 * turns the outcome into a message for the user; locateFaqDocument's result is what faqProblemText
 * reads.
 */
#include "app/faqdocument.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> faqDocumentFor(const QString &language)
{
    // Names must match exactly, in capitals: "Francais" or "SPANISH" gives no document.
    if (language == QLatin1String("FRANCAIS"))
        return QStringLiteral("FAQ/FAQ_fr.pdf");
    if (language == QLatin1String("ENGLISH"))
        return QStringLiteral("FAQ/FAQ_en.pdf");
    if (language == QLatin1String("NEDERLANDS"))
        return QStringLiteral("FAQ/FAQ_hol.pdf");
    if (language == QLatin1String("ITALIANO"))
        return QStringLiteral("FAQ/FAQ_it.pdf");
    return std::nullopt;
}

FaqLookup locateFaqDocument(const HomeFolder &home, const QString &language)
{
    const std::optional<QString> document = faqDocumentFor(language);
    if (!document)
        return {FaqProblem::NoDocumentForLanguage, QString()};
    const QString path = home.file(*document);
    // The path is kept even when the file is absent, so the Missing message can show where it was
    // looked for.
    return {QFileInfo(path).isFile() ? FaqProblem::None : FaqProblem::Missing, path};
}

QString faqProblemText(const FaqLookup &lookup, const QString &language, const MessageTextLookup &texts)
{
    const QString path = QDir::toNativeSeparators(lookup.path);
    switch (lookup.problem) {
    case FaqProblem::None:
        return {};
    case FaqProblem::NoDocumentForLanguage:
        return texts(MessageId::FaqNoLanguage).arg(language);
    case FaqProblem::Missing:
        return texts(MessageId::FaqMissing).arg(path);
    case FaqProblem::NoViewer:
        return texts(MessageId::FaqNoViewer).arg(path);
    }
    // Reached only for a value outside the enum's listed ones.
    return {};
}
