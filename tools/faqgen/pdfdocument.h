#pragma once

#include <QString>

// Lays out a Markdown text on A4 pages and writes it as a PDF document, titled
// by its first heading. Returns an error text, empty on success.
QString writeFaqPdf(const QString &sourcePath, const QString &outputPath);
