/*
 * Maps programs and cross classes to folder names, with a class's index in kClassFolders as its
 * only link to its name, so classFolderName and crossClassOfFolderName undo each other over 0..2.
 */
#include "program/programfolders.h"

#include <array>

namespace {

const std::array<const char *, 3> kClassFolders = {"FP", "GB", "HD"};

} // namespace

QString programFolder(Program program)
{
    return program == Program::Special ? QStringLiteral("Data2") : QStringLiteral("Data1");
}

std::optional<QString> classFolderName(int crossClass)
{
    // A class outside 0..2, such as the model's -1 before a cross is set, has no folder.
    if (crossClass < 0 || crossClass >= static_cast<int>(kClassFolders.size()))
        return std::nullopt;
    return QString::fromLatin1(kClassFolders[crossClass]);
}

std::optional<int> crossClassOfFolderName(const QString &name)
{
    for (int crossClass = 0; crossClass < static_cast<int>(kClassFolders.size()); ++crossClass) {
        if (name == QLatin1String(kClassFolders[crossClass]))
            return crossClass;
    }
    return std::nullopt;
}

QString programClassFolder(Program program, int crossClass)
{
    const std::optional<QString> folder = classFolderName(crossClass);
    // Falls back to the bare program folder, e.g. "Data1" for class -1.
    return folder ? programFolder(program) + QLatin1Char('/') + *folder : programFolder(program);
}
