#pragma once

#include "app/settings/inidocument.h"
#include "app/settings/inivalues.h"
#include "app/settings/result.h"
#include "app/settings/textencoding.h"

#include <QDate>
#include <QString>

// One settings file on disk, read and written key by key. Every call goes to
// the disk at once (no cache), so two writers in sequence always see each
// other's changes. A missing file, section or key reads as the caller's
// default; a write creates the file or section it needs.
//
// A write replaces the whole file atomically: the new text goes to a temporary
// file that is then renamed over the old one, so a crash or a full disk leaves
// the previous file intact. A failed write changes nothing and returns the
// system's reason; the settings layer shows no message for it, the window
// that wrote does.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The file as it is now, for readers that take a whole group of keys.
    IniValues snapshot() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    QDate readDate(const QString &section, const QString &key, const QDate &defaultValue) const;
    QList<IniEntry> readSectionValues(const QString &section) const;
    bool sectionExists(const QString &section) const;

    // Clears the file's read-only attribute: true when the file can now be
    // written, or does not exist yet (a write creates it).
    bool makeWritable() const;

    Result<void> writeString(const QString &section, const QString &key, const QString &value) const;
    Result<void> writeInteger(const QString &section, const QString &key, int value) const;
    Result<void> writeBool(const QString &section, const QString &key, bool value) const;
    Result<void> writeDate(const QString &section, const QString &key, const QDate &value) const;

    // Several writes that reach the disk together, in one atomic replacement:
    // for settings objects that save a whole group of keys at once.
    class Edit
    {
    public:
        explicit Edit(const IniFile &file);
        void setString(const QString &section, const QString &key, const QString &value);
        void setInteger(const QString &section, const QString &key, int value);
        void setBool(const QString &section, const QString &key, bool value);
        void setDate(const QString &section, const QString &key, const QDate &value);
        // Why the file was not written ("Not a directory"), as the system
        // says it where it does.
        Result<void> commit();

    private:
        QString m_path;
        IniDocument m_document;
        TextEncoding m_encoding = TextEncoding::Utf8;
        QString m_unwritable; // why the file as read may not be written back
    };

private:
    QString m_path;
};
