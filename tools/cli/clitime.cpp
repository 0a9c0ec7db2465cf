/*
 * Reads the local times that options take, using Qt's format strings. The form with seconds is
 * tried first and the first valid reading wins; any other text gives nullopt.
 */
#include "tools/cli/clitime.h"

std::optional<QDateTime> parseCliTime(const QString &text)
{
    for (const QString &format :
         {QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm")}) {
        const QDateTime time = QDateTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

QString cliTimeError(const QString &option)
{
    return QStringLiteral("--%1 must be a local time YYYY-MM-DDTHH:MM[:SS]").arg(option);
}
