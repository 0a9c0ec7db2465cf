/*
 * Checks that each build target's sources include only headers of targets it may use.
 * TargetMap::parse reads a tab-separated map of target, source, link and passes lines, and
 * parseLayerExceptions reads allowed TARGET HEADER pairs. Checker walks every source of every
 * target in the map and resolves each quoted include to a file of the tree through the
 * SourceReader. It reports each include whose header belongs neither to the target nor to any
 * target it links, directly or through passes, unless an exception covers it. Exceptions that no
 * include used are reported last.
 */
#include "tests/layers/layerrule.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QStringList fieldsOf(const QString &line)
{
    // Empty parts are not skipped, so an empty field keeps its place and counts toward the field
    // number.
    return line.split(QLatin1Char('\t'));
}

// The project file a quoted include names, looked for as the compiler does:
// beside the including file first, then from the include root. Empty for a
// file outside the tree (a generated header such as ui_*.h).
QString resolvedInclude(const QString &includer, const QString &name, const SourceReader &read)
{
    // cleanPath folds ./ and ../, so one header reached two ways gives one path. The text read
    // here serves only to test that the file exists.
    const QString beside = QDir::cleanPath(QFileInfo(includer).path() + QLatin1Char('/') + name);
    if (read(beside))
        return beside;
    const QString fromRoot = QDir::cleanPath(name);
    return read(fromRoot) ? fromRoot : QString();
}

struct Include {
    int line;
    QString header; // relative to the project root
};

// The quoted includes of a file that name a file of the tree.
std::vector<Include> includesOf(const QString &path, const QString &text, const SourceReader &read)
{
    // The pattern is anchored at the start of the line, so commented-out includes and
    // angle-bracket includes never match; spaces around # are allowed.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    std::vector<Include> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const QString header = resolvedInclude(path, match.captured(1), read);
        // Line numbers are 1-based for the report, and includes that resolve to no file of the
        // tree are dropped.
        if (!header.isEmpty())
            found.push_back({i + 1, header});
    }
    return found;
}

class Checker
{
public:
    explicit Checker(const LayerCheck &check)
        : m_check(check)
        , m_used(check.exceptions.size(), false)
    {
    }

    QStringList run()
    {
        // Targets are checked in map order, and within each target every listed source. Unused
        // exceptions are reported only after every file has had its chance to use one.
        for (const QString &target : m_check.map.targets()) {
            const QSet<QString> linked = m_check.map.linkedBy(target);
            for (const QString &path : m_check.map.sourcesOf(target))
                checkFile(target, linked, path);
        }
        reportUnusedExceptions();
        return m_violations;
    }

private:
    void checkFile(const QString &target, const QSet<QString> &linked, const QString &path)
    {
        const std::optional<QString> text = m_check.read(path);
        // A source listed in the map that cannot be read is reported, and its includes are
        // skipped.
        if (!text) {
            m_violations << QStringLiteral("%1: listed in %2, but not in the source tree").arg(path, target);
            return;
        }
        for (const Include &include : includesOf(path, *text, m_check.read)) {
            if (const std::optional<QString> problem = problemOf(target, linked, include.header))
                m_violations << QStringLiteral("%1:%2: %3").arg(path).arg(include.line).arg(*problem);
        }
    }

    std::optional<QString> problemOf(const QString &target, const QSet<QString> &linked,
                                     const QString &header)
    {
        // A header may be listed by several targets. It is allowed if the target itself, or any
        // target it links, owns it.
        const QStringList owners = m_check.map.ownersOf(header);
        if (owners.contains(target))
            return std::nullopt;
        for (const QString &owner : owners) {
            if (linked.contains(owner))
                return std::nullopt;
        }
        // Exceptions are consulted only for includes that would otherwise fail. An exception for
        // an include that is already allowed therefore stays unused and is reported.
        if (letThrough(target, header))
            return std::nullopt;
        if (owners.isEmpty())
            return QStringLiteral("%1 includes %2, which no target lists among its sources")
                .arg(target, header);
        return QStringLiteral("%1 includes %2 of %3, which %1 does not link")
            .arg(target, header, owners.join(QStringLiteral(", ")));
    }

    bool letThrough(const QString &target, const QString &header)
    {
        bool found = false;
        // The loop does not stop at the first match, so duplicate exceptions for the same pair are
        // all marked used.
        for (std::size_t i = 0; i < m_check.exceptions.size(); ++i) {
            const LayerException &exception = m_check.exceptions[i];
            if (exception.target == target && exception.header == header)
                found = m_used[i] = true;
        }
        return found;
    }

    void reportUnusedExceptions()
    {
        for (std::size_t i = 0; i < m_check.exceptions.size(); ++i) {
            const LayerException &exception = m_check.exceptions[i];
            if (!m_used[i])
                m_violations << QStringLiteral("%1:%2: no file of %3 needs its exception for %4 any more")
                                    .arg(m_check.exceptionsFile)
                                    .arg(exception.line)
                                    .arg(exception.target, exception.header);
        }
    }

    // A reference, so the LayerCheck must outlive the Checker; layerViolations keeps both within
    // one expression.
    const LayerCheck &m_check;
    std::vector<bool> m_used;
    QStringList m_violations;
};

} // namespace

std::optional<TargetMap> TargetMap::parse(const QString &text, QString &error)
{
    TargetMap map;
    // Empty lines are skipped, so fields[0] always exists, because splitting a non-empty line
    // gives at least one field.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = fieldsOf(lines[i]);
        const QString &kind = fields[0];
        if (kind == QLatin1String("target") && fields.size() == 2) {
            map.m_targets << fields[1];
        } else if (kind == QLatin1String("source") && fields.size() == 3) {
            // A source line feeds two maps: sources by target and owners by header.
            map.m_sources[fields[1]] << fields[2];
            map.m_owners[fields[2]] << fields[1];
        } else if (kind == QLatin1String("link") && fields.size() == 3) {
            map.m_links[fields[1]] << fields[2];
        } else if (kind == QLatin1String("passes") && fields.size() == 3) {
            map.m_passes[fields[1]] << fields[2];
        } else {
            // An unknown kind or a wrong field count fails the whole map and names the 1-based
            // line.
            error = QStringLiteral("line %1 of the map does not read: %2").arg(i + 1).arg(lines[i]);
            return std::nullopt;
        }
    }
    return map;
}

QSet<QString> TargetMap::linkedBy(const QString &target) const
{
    QSet<QString> linked;
    // The walk starts from the target's direct links, and passes are followed only from linked
    // targets. For example, A linking B where B passes C gives {B, C}, while A's own passes are
    // not added.
    QStringList waiting = m_links.value(target);
    while (!waiting.isEmpty()) {
        const QString next = waiting.takeLast();
        // Targets already visited are skipped, so a cycle in passes ends.
        if (linked.contains(next))
            continue;
        linked.insert(next);
        waiting << m_passes.value(next);
    }
    return linked;
}

std::optional<std::vector<LayerException>> parseLayerExceptions(const QString &text, QString &error)
{
    std::vector<LayerException> exceptions;
    // Empty lines are kept in the split so that i + 1 stays the line number in the file.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Text after # is a comment. simplified collapses runs of whitespace so that splitting on
        // a single space finds the two fields.
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() != 2) {
            error = QStringLiteral("line %1 is not \"TARGET HEADER\": %2").arg(i + 1).arg(lines[i]);
            return std::nullopt;
        }
        // The line number is kept for the unused-exception report.
        exceptions.push_back({fields[0], fields[1], i + 1});
    }
    return exceptions;
}

QStringList layerViolations(const LayerCheck &check)
{
    return Checker(check).run();
}
