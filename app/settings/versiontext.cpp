#include "app/settings/versiontext.h"

QString versionText(const QString &program, const QString &version)
{
    return program + QLatin1Char(' ') + version +
           QStringLiteral("\nCopyright (C) 2026 the Veltrano developers\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}
