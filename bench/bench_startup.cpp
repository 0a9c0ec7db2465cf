// veltrano-bench-startup: how long the editor takes from exec to its main
// window mapped on the X display, against a Qt Widgets hello-world
// (veltrano-bench-hello) measured the same way in the same rounds, so that
// both meet the same machine load. The editor runs without the splash, in a
// home folder made like an installed one with 10 and with 10,000 known
// crosses.
//
//   xvfb-run -a veltrano-bench-startup [ROUNDS [EDITOR]]
//
// ROUNDS counted rounds (default 15) follow one that is not counted; EDITOR is
// the editor's program (default: the veltrano beside this one).
//
// A window counts as mapped when the X server tells its parent, the root
// window, that a window whose _NET_WM_PID is the started process's was
// mapped. The target: the editor's median within 2 x the hello-world's, at
// both numbers of crosses. Exit status 1 when it is not met.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr double kTarget = 2.0;
constexpr int kTimeoutMs = 20000;

// A connection to the X server that hears every top-level window mapped.
class MapWatch
{
public:
    MapWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr);
        if (reply)
            m_pidAtom = reply->atom;
        free(reply);
        xcb_flush(m_connection);
        m_ok = m_pidAtom != XCB_ATOM_NONE;
    }
    ~MapWatch() { xcb_disconnect(m_connection); }

    bool ok() const { return m_ok; }

    // Waits until a window of process `pid` is mapped; false after the time-out.
    bool waitForWindowOf(qint64 pid, const QElapsedTimer &clock)
    {
        while (clock.elapsed() < kTimeoutMs) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(m_connection),
                                                                        &free);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (pidOf(map->window) == pid)
                return true;
        }
        return false;
    }

    // Drops what came before a measurement.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    std::optional<qint64> pidOf(xcb_window_t window)
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        std::optional<qint64> pid;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    bool m_ok = false;
};

bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists())
        return true;
    QDir().mkpath(to);
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyTree(entry.filePath(), target)
                          : !QFile::exists(target) && !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// A home folder as an installation gives it, in English, with `crosses`
// known crosses.
bool prepareHome(const QString &home, int crosses)
{
    if (!copyTree(QStringLiteral(VELTRANO_SOURCE_DATA_DIR), home) ||
        !copyTree(QStringLiteral(VELTRANO_GENERATED_DATA_DIR), home))
        return false;
    QFile settings(QDir(home).filePath(QStringLiteral("vividivu.ini")));
    if (!settings.open(QIODevice::Append))
        return false;
    settings.write("\r\n[Language]\r\nLanguage=ENGLISH\r\n");
    settings.close();
    QDir regedit(QDir(home).filePath(QStringLiteral("Regedit")));
    regedit.removeRecursively();
    QDir().mkpath(regedit.path());
    for (int number = 0; number < crosses; ++number) {
        QFile cross(regedit.filePath(QStringLiteral("LD0%1-%2.ini")
                                         .arg(number / 10000 + 10, 2, 10, QLatin1Char('0'))
                                         .arg(number % 10000, 4, 10, QLatin1Char('0'))));
        if (!cross.open(QIODevice::WriteOnly) || cross.write("[system]\r\nusing=0\r\n") < 0)
            return false;
    }
    return true;
}

struct Program {
    QString name;
    QString path;
    QStringList arguments;
    std::vector<double> times; // ms, one per counted round
};

// Starts the program, waits for its window, ends it; the time in ms, or
// nothing when no window came.
std::optional<double> measure(MapWatch &watch, const Program &program, const QString &runtimeDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The editor's instance slot is its own, whatever runs on this desktop.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    watch.drain();
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return std::nullopt;
    const bool mapped = watch.waitForWindowOf(process.processId(), clock);
    const double ms = clock.nsecsElapsed() / 1e6;
    process.terminate();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(kTimeoutMs);
    }
    return mapped ? std::optional<double>(ms) : std::nullopt;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    MapWatch watch;
    if (!watch.ok()) {
        err << "veltrano-bench-startup: needs an X display (run it under xvfb-run -a)\n";
        return 2;
    }
    QTemporaryDir work;
    const QString runtimeDir = work.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString editor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : bin + QStringLiteral("/veltrano");
    std::vector<Program> programs{
        {QStringLiteral("hello-world"), bin + QStringLiteral("/veltrano-bench-hello"), {}, {}}};
    for (const int crosses : {10, 10000}) {
        const QString home = work.filePath(QStringLiteral("home-%1").arg(crosses));
        if (!prepareHome(home, crosses)) {
            err << "veltrano-bench-startup: cannot prepare " << home << '\n';
            return 2;
        }
        programs.push_back({QStringLiteral("editor, %1 crosses").arg(crosses),
                            editor,
                            {QStringLiteral("--home"), home, QStringLiteral("--no-splash")},
                            {}});
    }

    out << "ms from exec to the window mapped, per round:\n";
    for (int round = 0; round <= rounds; ++round) {
        QStringList line;
        // The order turns round by round, so that none always runs first.
        for (size_t k = 0; k < programs.size(); ++k) {
            Program &program = programs[(k + round) % programs.size()];
            const std::optional<double> ms = measure(watch, program, runtimeDir);
            if (!ms) {
                err << "veltrano-bench-startup: " << program.name << " showed no window\n";
                return 2;
            }
            if (round > 0) // the first round warms the caches
                program.times.push_back(*ms);
        }
        if (round > 0) {
            for (const Program &program : programs)
                line.append(QStringLiteral("%1 %2").arg(program.name).arg(program.times.back(), 0, 'f', 1));
            out << "  " << line.join(QStringLiteral(", ")) << '\n';
        }
    }
    const double hello = median(programs[0].times);
    out << "median: hello-world " << QString::number(hello, 'f', 1) << " ms\n";
    bool met = true;
    for (size_t k = 1; k < programs.size(); ++k) {
        const double editor = median(programs[k].times);
        const double ratio = editor / hello;
        met = met && ratio <= kTarget;
        out << "median: " << programs[k].name << ' ' << QString::number(editor, 'f', 1) << " ms, "
            << QString::number(ratio, 'f', 2) << " x the hello-world (target " << kTarget << ")\n";
    }
    return met ? 0 : 1;
}
