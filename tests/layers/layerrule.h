#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The layer rule: a file may include the headers of its own target and of the
// targets its target links, directly or through what those pass on. Every
// target shares one include root, so the compiler cannot see a break of it;
// the targets' sources and links come from the map CMake writes at configure
// time (cmake/LayerMap.cmake).

// The targets of the build: their source files (relative to the project root)
// and their links.
class TargetMap
{
public:
    // Reads the lines of the map; nullopt, with the reason in `error`, when
    // one does not read.
    static std::optional<TargetMap> parse(const QString &text, QString &error);

    const QStringList &targets() const { return m_targets; }
    QStringList sourcesOf(const QString &target) const { return m_sources.value(target); }
    // The targets that list `path` among their sources.
    QStringList ownersOf(const QString &path) const { return m_owners.value(path); }
    // What `target` links itself, and what those pass on, to the end.
    QSet<QString> linkedBy(const QString &target) const;

private:
    QStringList m_targets;
    QHash<QString, QStringList> m_sources;
    QHash<QString, QStringList> m_owners;
    QHash<QString, QStringList> m_links;
    QHash<QString, QStringList> m_passes;
};

// An include the rule lets through: a file of `target` may include `header`
// for its declarations although its target does not link the header's.
struct LayerException {
    QString target;
    QString header;
    int line = 0; // in the list of exceptions
};

// Reads the list of exceptions: "TARGET HEADER" a line, '#' starts a comment.
// nullopt, with the reason in `error`, when a line does not read.
std::optional<std::vector<LayerException>> parseLayerExceptions(const QString &text, QString &error);

// The text of a file of the source tree by its path relative to the root;
// nullopt when the tree has no such file.
using SourceReader = std::function<std::optional<QString>(const QString &path)>;

struct LayerCheck {
    const TargetMap &map;
    const std::vector<LayerException> &exceptions;
    QString exceptionsFile; // its path, for the report
    SourceReader read;
};

// Every break of the rule, one line each ("path:line: what"): an include of a
// header of a target the file's target does not link, an include of a header
// no target lists, and an exception that no include needs any more.
QStringList layerViolations(const LayerCheck &check);
