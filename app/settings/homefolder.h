#pragma once

#include <QString>

#include <optional>

// Where a home folder comes from.
enum class HomeSource {
    Option,        // --home DIR
    Environment,   // the VELTRANO_HOME environment variable
    ProgramFolder, // the folder of the executable: a build tree, a portable copy, Windows
    UserData,      // the user's own data folder, for an installed program
};

// What start-up finds out about the folder of the executable.
struct ProgramFolder {
    QString path;
    bool holdsSettings = false; // a vividivu.ini is there
    bool writable = false;      // this user may create files there
    bool besideInstalledContent =
        false; // it is the bin folder of an installation (share/veltrano next to it)
};

struct HomeChoice {
    QString root;
    HomeSource source = HomeSource::ProgramFolder;

    bool operator==(const HomeChoice &other) const = default;
};

// The home folder rule. --home DIR wins, then VELTRANO_HOME (empty values
// count as absent). Otherwise the folder of the executable is the home when it
// holds a vividivu.ini, or when it is writable and not part of a system
// installation; an installed program gets the user's data folder instead.
HomeChoice chooseHome(const std::optional<QString> &option, const std::optional<QString> &environment,
                      const ProgramFolder &program, const QString &userDataFolder);

// Folders that belong to the system's own programs (/usr/bin, /bin, ...):
// never a home, even for a user who may write there.
bool isSystemProgramFolder(const QString &path);

// The application's home folder: settings, language files, fonts, pictures,
// program folders, known crosses and upgrade packages all live there. Every
// file the application reads or writes by name is resolved against it, never
// against the current directory.
class HomeFolder
{
public:
    HomeFolder() = default;
    explicit HomeFolder(QString root);

    // chooseHome() for this process: its --home value, VELTRANO_HOME, the
    // folder of the running executable and the user's data folder. Looks only;
    // creates nothing (see setUpHomeForThisProcess for that).
    static HomeChoice choiceForThisProcess(const std::optional<QString> &option);
    static HomeFolder forThisProcess(const std::optional<QString> &option);

    // The installed default content beside an executable's folder
    // (<prefix>/share/veltrano for <prefix>/bin); empty when there is none.
    static QString installedContentFor(const QString &executableFolder);
    // The user's data folder: ~/.local/share/veltrano on Linux, the local
    // application data folder elsewhere.
    static QString userDataFolder();

    const QString &root() const { return m_root; }
    // `relative` may use either slash; "language\\FRANCAIS.ini" works too.
    QString file(const QString &relative) const;
    QString settingsFile() const { return file(QStringLiteral("vividivu.ini")); }

    // Creates the root when it is missing; false when it cannot be created.
    bool ensureExists() const;

private:
    QString m_root;
};
