#pragma once

#include "program/programitem.h"

#include <QString>

#include <optional>

// Where program files live in the home folder: "Data1" for normal programs,
// "Data2" for special ones, each with one folder per cross class ("FP", "GB",
// "HD" for the classes 0, 1 and 2). The folders come with the installation.

// "Data1" or "Data2".
QString programFolder(Program program);
// "FP", "GB" or "HD"; nothing for a class without a folder.
std::optional<QString> classFolderName(int crossClass);
std::optional<int> crossClassOfFolderName(const QString &name);
// "Data1/HD"; just the program folder for a class without a folder of its own.
QString programClassFolder(Program program, int crossClass);
