#pragma once

#include <QString>

#include <optional>

// The application's home folder: settings, language files, fonts, pictures,
// program folders, known crosses and upgrade packages all live there. Every
// file the application reads or writes by name is resolved against it, never
// against the current directory.
class HomeFolder
{
public:
    HomeFolder() = default;
    explicit HomeFolder(QString root);

    // --home DIR wins, then the VELTRANO_HOME environment variable, then the
    // folder of the executable. Empty values count as absent.
    static HomeFolder resolve(const std::optional<QString> &option, const std::optional<QString> &environment,
                              const QString &executableFolder);

    // resolve() for this process: its --home value, VELTRANO_HOME, and the
    // folder of the running executable.
    static HomeFolder forThisProcess(const std::optional<QString> &option);

    const QString &root() const { return m_root; }
    // `relative` may use either slash; "language\\FRANCAIS.ini" works too.
    QString file(const QString &relative) const;
    QString settingsFile() const { return file(QStringLiteral("vividivu.ini")); }

    // Creates the root when it is missing; false when it cannot be created.
    bool ensureExists() const;

private:
    QString m_root;
};
