#pragma once

#include <QByteArray>
#include <QString>

// Small helpers shared by the tests.
namespace testsupport {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// The folder of the built executables (veltrano, veltrano-cli, ...).
QString binaryDir();
QString sourceDir();

} // namespace testsupport
