/*
 * The file helpers report a problem as a non-fatal gtest failure, so the test goes on and then
 * fails; the folder paths come from macros that must be defined at compile time.
 */
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testsupport {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Creates any missing parent folders first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QString binaryDir()
{
    return QStringLiteral(VELTRANO_BIN_DIR);
}

QString sourceDir()
{
    return QStringLiteral(VELTRANO_SOURCE_DIR);
}

} // namespace testsupport
