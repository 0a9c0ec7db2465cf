#pragma once

#include <QString>

// The picture a text item has until its text is first rendered: 48 x 16
// black pixels. False when the file cannot be written.
bool writeTextPlaceholder(const QString &path);
