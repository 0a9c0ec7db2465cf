#include "app/faqdocument.h"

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
