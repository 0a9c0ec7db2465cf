#pragma once

#include "app/settings/result.h"

#include <QString>

// Lays out a Markdown text on A4 pages and writes it as a PDF document, titled
// by its first heading.
Result<void> writeFaqPdf(const QString &sourcePath, const QString &outputPath);
