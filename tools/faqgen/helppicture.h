#pragma once

#include "app/settings/result.h"

#include <QString>

// The help picture of one rotation choice: the orientation as the port window
// pictures it, with the title and explanation of a short text file (first
// line the title, the rest the explanation).
Result<void> writeHelpPicture(int choice, const QString &sourcePath, const QString &outputPath);
