#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A man page as data, and its roff text (man(7) macros).

// One piece of a section, in order.
struct ManualBlock {
    enum class Kind {
        Paragraph, // `text`
        Item,      // `term` in bold, `text` indented below it, then `items` further in
        Example,   // `text` says what it does, `lines` are typed as they stand
        Heading,   // a subsection, `text`
    };
    Kind kind = Kind::Paragraph;
    QString term;
    QString text;
    QStringList lines;
    std::vector<ManualBlock> items;
};

ManualBlock manualParagraph(const QString &text);
ManualBlock manualItem(const QString &term, const QString &text, std::vector<ManualBlock> items = {});
ManualBlock manualExample(const QString &text, const QStringList &lines);
ManualBlock manualHeading(const QString &text);

struct ManualSection {
    QString title; // "DESCRIPTION"
    std::vector<ManualBlock> blocks;
};

struct ManualPage {
    QString name;      // "veltrano-cli"
    QString summary;   // the NAME line after the dash
    QString version;   // "5.3.0"
    QString date;      // "2026-12-13"
    QStringList synopsis; // one line each; the first word is the program
    std::vector<ManualSection> sections;
};

QString roffText(const ManualPage &page);
