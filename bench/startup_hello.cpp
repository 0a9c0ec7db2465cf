// veltrano-bench-hello: the yardstick of veltrano-bench-startup, a Qt Widgets
// program that shows one window and waits.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    label.resize(200, 60);
    label.show();
    return app.exec();
}
