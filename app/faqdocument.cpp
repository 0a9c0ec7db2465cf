#include "app/faqdocument.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> faqDocumentFor(const QString &language)
{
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
    return {QFileInfo(path).isFile() ? FaqProblem::None : FaqProblem::Missing, path};
}

QString faqProblemText(const FaqLookup &lookup, const QString &language)
{
    const QString path = QDir::toNativeSeparators(lookup.path);
    switch (lookup.problem) {
    case FaqProblem::None:
        return {};
    case FaqProblem::NoDocumentForLanguage:
        return QStringLiteral("There is no FAQ document for the language %1. The FAQ exists in French, "
                              "English, Dutch and Italian: choose one of these languages to read it.")
            .arg(language);
    case FaqProblem::Missing:
        return QStringLiteral("The FAQ document %1 is missing. Reinstall the application to restore it.")
            .arg(path);
    case FaqProblem::NoViewer:
        return QStringLiteral("The FAQ document %1 could not be opened. Install a PDF viewer, or open the "
                              "file yourself.")
            .arg(path);
    }
    return {};
}
