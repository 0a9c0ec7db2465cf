#pragma once

#include "app/settings/inidocument.h"

#include <QDate>
#include <QString>

#include <optional>

// Typed reading of settings values, with the conversions every reader shares.
// A missing key, or a value that does not convert, yields the caller's default;
// text values are taken as they are.
class IniValues
{
public:
    explicit IniValues(IniDocument document);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal with leading zeros allowed ("09" is 9); "$1F" and "0x1F" are
    // hexadecimal, as the original settings files allow.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // False for a value that converts to 0, true for any other integer.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // A date written as "dd-MM-yyyy".
    QDate readDate(const QString &section, const QString &key, const QDate &defaultValue) const;
    QList<IniEntry> readSectionValues(const QString &section) const;
    bool sectionExists(const QString &section) const;

    static constexpr const char *DateFormat = "dd-MM-yyyy";

private:
    IniDocument m_document;
};

std::optional<int> parseIniInteger(const QString &text);
