#pragma once

#include <QString>

// What --version prints for each of the programs, as GNU tools print it: the
// program and its version, the copyright line, the licence and the warranty.
QString versionText(const QString &program, const QString &version);
