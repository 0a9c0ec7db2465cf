/*
 * Converts one Markdown file into an A4 PDF. A QTextDocument lays the text out in an 11-point font
 * and prints it through a QPdfWriter at 300 dpi. The writer's title is the file's first level-one
 * heading.
 */
#include "tools/faqgen/pdfdocument.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

constexpr int kResolution = 300;
constexpr qreal kMarginMm = 6; // the text document adds 2 cm of its own

QString firstHeading(const QString &markdown)
{
    // A line matches only when it starts with a single # followed by whitespace, so "## Part" is
    // skipped. With no matching line the title is empty.
    static const QRegularExpression heading(QStringLiteral("^#\\s+(.+)$"),
                                            QRegularExpression::MultilineOption);
    return heading.match(markdown).captured(1).trimmed();
}

} // namespace

Result<void> writeFaqPdf(const QString &sourcePath, const QString &outputPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());

    QFile::remove(outputPath); // so that a failed write cannot leave an old document behind
    QPdfWriter writer(outputPath);
    writer.setTitle(firstHeading(markdown));
    writer.setCreator(QStringLiteral("Veltrano"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    document.print(&writer);
    // print reports no error of its own, so whether the file exists afterwards is the only check
    // made.
    if (!QFile::exists(outputPath))
        return fail(QStringLiteral("cannot write %1").arg(outputPath));
    return {};
}
