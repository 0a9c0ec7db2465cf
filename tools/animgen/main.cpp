// veltrano-animgen OUTDIR: draws the sample animations into OUTDIR, in the
// layout of the home folder (video/N.gif, video/Ani_Static/N.gif and the
// language folders under video/SAnimination).

#include "tools/animgen/sampleanimations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        err << "usage: veltrano-animgen OUTDIR\n";
        return 2;
    }
    const QDir out(arguments[1]);
    for (const SampleFile &file : sampleAnimationFiles()) {
        const QString path = out.filePath(file.path);
        QSaveFile saved(path);
        if (file.bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).path()) ||
            !saved.open(QIODevice::WriteOnly) || saved.write(file.bytes) != file.bytes.size() ||
            !saved.commit()) {
            err << "veltrano-animgen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
