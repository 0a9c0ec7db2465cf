#pragma once

#include <QString>

// The editor leaves rendered pictures ("1.bmp", one bitmap per text item and
// cross model) in its home folder while it runs; they are all removed when the
// main window closes. Only files are removed, folders are left alone, and the
// pattern is "*.bmp" in any letter case, as on the original platform.
// Returns the number of files removed.
int deleteBitmaps(const QString &folder);
