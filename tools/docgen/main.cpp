// veltrano-docgen OUTDIR VERSION DATE: writes, at build time, the man pages
// of the three programs (veltrano.1, veltrano-cli.1, veltrano-sim.1) and the
// bash and zsh completions of veltrano-cli (veltrano-cli.bash,
// veltrano-cli.zsh), all from the programs' own command tables.

#include "tools/cli/commands.h"
#include "tools/docgen/pages.h"
#include "tools/docgen/shellcompletion.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        QTextStream(stderr) << "veltrano-docgen: cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: veltrano-docgen OUTDIR VERSION DATE\n";
        return 2;
    }
    const QDir out(arguments[1]);
    const QString version = arguments[2];
    const QString date = arguments[3];
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << "veltrano-docgen: cannot create " << out.path() << '\n';
        return 1;
    }
    const bool written = writeFile(out.filePath("veltrano.1"), roffText(editorManualPage(version, date))) &&
                         writeFile(out.filePath("veltrano-cli.1"), roffText(cliManualPage(version, date))) &&
                         writeFile(out.filePath("veltrano-sim.1"), roffText(simManualPage(version, date))) &&
                         writeFile(out.filePath("veltrano-cli.bash"), bashCompletionScript(cliCommands())) &&
                         writeFile(out.filePath("veltrano-cli.zsh"), zshCompletionScript(cliCommands()));
    return written ? 0 : 1;
}
