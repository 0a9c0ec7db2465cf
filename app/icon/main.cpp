// veltrano-icon OUTPUT_FOLDER: writes the editor's icon into an icon theme
// tree, hicolor/scalable/apps/veltrano.svg and hicolor/NxN/apps/veltrano.png.
// A build step; it is not installed.

#include "app/icon/crossicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool writeSvg(const QString &folder)
{
    QFile file(folder + QStringLiteral("/veltrano.svg"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(crossicon::svg().toUtf8()) >= 0 && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // Painting into pictures needs no window system.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: veltrano-icon OUTPUT_FOLDER\n";
        return 2;
    }
    const QString theme = arguments.at(1) + QStringLiteral("/hicolor");
    if (!writeSvg(theme + QStringLiteral("/scalable/apps"))) {
        err << "veltrano-icon: cannot write the scalable icon into " << theme << '\n';
        return 1;
    }
    for (const int size : crossicon::ThemeSizes) {
        const QString folder = theme + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) ||
            !crossicon::picture(size).save(folder + QStringLiteral("/veltrano.png"))) {
            err << "veltrano-icon: cannot write the " << size << " pixel icon into " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
