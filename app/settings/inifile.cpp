#include "app/settings/inifile.h"

#include "app/settings/textencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace {

struct LoadedFile {
    IniDocument document;
    TextEncoding encoding = TextEncoding::Utf8;
    QString unwritable; // why it may not be written back; empty when it may
};

// A settings file is small; anything beyond this is not one of ours. It is
// read as far as this limit only, so that a stray huge file cannot exhaust
// memory, and never written back, so that its tail is not lost.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

LoadedFile loadFile(const QString &path)
{
    // Opening a FIFO or a device would wait for a writer that may never come,
    // and a directory cannot be replaced by a file: such a path reads as
    // defaults and is never written.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, TextEncoding::Utf8, QStringLiteral("not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // As much as the file holds, not the limit: most settings files are small.
    const qint64 size = file.size();
    const DecodedText decoded = decodeText(file.read(std::min(size, kMaxFileSize)));
    const bool whole = size <= kMaxFileSize && file.atEnd();
    return {IniDocument::parse(decoded.text), decoded.encoding,
            whole ? QString() : QStringLiteral("larger than a settings file may be")};
}

Result<void> saveFile(const QString &path, const IniDocument &document, TextEncoding encoding)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = encodeText(document.toText(), encoding);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return {};
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniValues IniFile::snapshot() const
{
    return IniValues(loadFile(m_path).document);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return snapshot().readString(section, key, defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return snapshot().readInteger(section, key, defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return snapshot().readBool(section, key, defaultValue);
}

QDate IniFile::readDate(const QString &section, const QString &key, const QDate &defaultValue) const
{
    return snapshot().readDate(section, key, defaultValue);
}

QList<IniEntry> IniFile::readSectionValues(const QString &section) const
{
    return snapshot().readSectionValues(section);
}

bool IniFile::sectionExists(const QString &section) const
{
    return snapshot().sectionExists(section);
}

bool IniFile::makeWritable() const
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!(file.permissions() & QFile::WriteOwner))
        file.setPermissions(file.permissions() | QFile::WriteOwner);
    return QFileInfo(m_path).isWritable();
}

Result<void> IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    Edit edit(*this);
    edit.setString(section, key, value);
    return edit.commit();
}

Result<void> IniFile::writeInteger(const QString &section, const QString &key, int value) const
{
    Edit edit(*this);
    edit.setInteger(section, key, value);
    return edit.commit();
}

Result<void> IniFile::writeBool(const QString &section, const QString &key, bool value) const
{
    Edit edit(*this);
    edit.setBool(section, key, value);
    return edit.commit();
}

Result<void> IniFile::writeDate(const QString &section, const QString &key, const QDate &value) const
{
    Edit edit(*this);
    edit.setDate(section, key, value);
    return edit.commit();
}

IniFile::Edit::Edit(const IniFile &file)
    : m_path(file.path())
{
    LoadedFile loaded = loadFile(m_path);
    m_document = std::move(loaded.document);
    m_encoding = loaded.encoding;
    m_unwritable = loaded.unwritable;
}

void IniFile::Edit::setString(const QString &section, const QString &key, const QString &value)
{
    m_document.setValue(section, key, value);
}

void IniFile::Edit::setInteger(const QString &section, const QString &key, int value)
{
    setString(section, key, QString::number(value));
}

void IniFile::Edit::setBool(const QString &section, const QString &key, bool value)
{
    setString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::Edit::setDate(const QString &section, const QString &key, const QDate &value)
{
    setString(section, key, value.toString(QString::fromLatin1(IniValues::DateFormat)));
}

Result<void> IniFile::Edit::commit()
{
    if (!m_unwritable.isEmpty())
        return fail(m_unwritable);
    return saveFile(m_path, m_document, m_encoding);
}
