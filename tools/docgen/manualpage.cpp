/*
 * Turns a ManualPage into man(7) roff source. roffText writes the title header, the NAME line and
 * the SYNOPSIS, then each section, and hands every block to writeBlock, which recurses into an
 * item's nested items. Prose goes through escaped, which turns only word-starting dashes into
 * minus signs. Names, terms, synopsis words and example lines go through literal, which turns
 * every dash into one. Both guard a leading period or apostrophe. The four manual* helpers build
 * blocks so that callers need not fill the fields a kind ignores.
 */
#include "tools/docgen/manualpage.h"

namespace {

// Text as roff reads it: a backslash is \e, a dash that starts a word (an
// option) is a minus \-, and a line cannot start with a control character.
QString escaped(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A dash counts as an option's when it starts the text or follows a space, bracket,
        // parenthesis, bar, dash, slash or equals sign. So "--home" becomes \-\-home, because the
        // second dash follows the first, while "on-duty" keeps its hyphen.
        const bool startsWord = i == 0 || QStringLiteral(" [(|-/=").contains(text[i - 1]);
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\e");
        else if (c == QLatin1Char('-') && startsWord)
            result += QStringLiteral("\\-");
        else
            result += c;
    }
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QStringLiteral("\\&"));
    return result;
}

// A typed line: every dash a minus, so that it can be copied.
QString literal(const QString &text)
{
    QString result = text;
    // Backslashes are replaced first. Replacing dashes first would let the backslash pass rewrite
    // each new \- into \e-.
    result.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QStringLiteral("\\&"));
    return result;
}

void writeBlock(QString &out, const ManualBlock &block)
{
    switch (block.kind) {
    case ManualBlock::Kind::Paragraph:
        out += QStringLiteral(".PP\n") + escaped(block.text) + QLatin1Char('\n');
        return;
    case ManualBlock::Kind::Heading:
        out += QStringLiteral(".SS \"") + escaped(block.text) + QStringLiteral("\"\n");
        return;
    // The term is quoted after .B so that a term with spaces, such as "-h, --help", stays one bold
    // argument. Nested items are wrapped in .RS/.RE, which indents each level one step further.
    case ManualBlock::Kind::Item:
        out += QStringLiteral(".TP\n.B \"") + literal(block.term) + QStringLiteral("\"\n") + escaped(block.text) +
               QLatin1Char('\n');
        if (!block.items.empty()) {
            out += QStringLiteral(".RS\n");
            for (const ManualBlock &item : block.items)
                writeBlock(out, item);
            out += QStringLiteral(".RE\n");
        }
        return;
    case ManualBlock::Kind::Example:
        // The example's text is an ordinary paragraph. Its lines follow indented in no-fill mode
        // (.nf), so each stays on its own line without being joined, and .fi/.RE then restore
        // filling and the indent.
        out += QStringLiteral(".PP\n") + escaped(block.text) + QStringLiteral("\n.PP\n.RS\n.nf\n");
        for (const QString &line : block.lines)
            out += literal(line) + QLatin1Char('\n');
        out += QStringLiteral(".fi\n.RE\n");
        return;
    }
}

} // namespace

ManualBlock manualParagraph(const QString &text)
{
    // The aggregate order is kind, term, text, lines, items. Each factory leaves the fields its
    // kind does not use empty.
    return {ManualBlock::Kind::Paragraph, {}, text, {}, {}};
}

ManualBlock manualItem(const QString &term, const QString &text, std::vector<ManualBlock> items)
{
    return {ManualBlock::Kind::Item, term, text, {}, std::move(items)};
}

ManualBlock manualExample(const QString &text, const QStringList &lines)
{
    return {ManualBlock::Kind::Example, {}, text, lines, {}};
}

ManualBlock manualHeading(const QString &text)
{
    return {ManualBlock::Kind::Heading, {}, text, {}, {}};
}

QString roffText(const ManualPage &page)
{
    // .TH takes the upper-cased name, manual section 1, the date, the version label and the
    // manual's title; a page named veltrano-sim is headed VELTRANO-SIM.
    QString out = QStringLiteral(".TH \"%1\" 1 \"%2\" \"Veltrano %3\" \"User Commands\"\n")
                      .arg(page.name.toUpper(), page.date, page.version);
    // Names, options and paths must not be hyphenated, nor lines stretched
    // between them.
    out += QStringLiteral(".nh\n.ad l\n");
    out += QStringLiteral(".SH NAME\n") + literal(page.name) + QStringLiteral(" \\- ") + escaped(page.summary) +
           QStringLiteral("\n.SH SYNOPSIS\n");
    for (const QString &line : page.synopsis) {
        // Each synopsis line is split at its first space: the program goes in bold, the rest in
        // plain text, and .br ends the line. "veltrano --help | --version" gives ".B veltrano" and
        // then "\-\-help | \-\-version". A line with no space yields only the bold part.
        const QString program = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        out += QStringLiteral(".B ") + literal(program) + QLatin1Char('\n');
        if (!rest.isEmpty())
            out += literal(rest) + QLatin1Char('\n');
        out += QStringLiteral(".br\n");
    }
    for (const ManualSection &section : page.sections) {
        // Quoting keeps a two-word title such as SEE ALSO a single argument to .SH.
        out += QStringLiteral(".SH \"") + section.title + QStringLiteral("\"\n");
        for (const ManualBlock &block : section.blocks)
            writeBlock(out, block);
    }
    return out;
}
