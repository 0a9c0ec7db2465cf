#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The local time options of veltrano-cli take: YYYY-MM-DDTHH:MM or
// YYYY-MM-DDTHH:MM:SS, the same in every command.
std::optional<QDateTime> parseCliTime(const QString &text);

// "--at must be a local time YYYY-MM-DDTHH:MM[:SS]"
QString cliTimeError(const QString &option = QStringLiteral("at"));
