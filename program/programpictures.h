#pragma once

#include "app/settings/homefolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The pictures of program files: the ten model pictures of a text item, kept
// as files beside its own picture `dirstr`, and the home folder's "1.bmp" that
// stands in for any picture that cannot be read.

// "1.bmp" of the home folder; the built-in 1 x 1 black picture when that
// file is missing or not a readable BMP.
QByteArray fallbackPicture(const HomeFolder &home);

// The ten model pictures of a text item in table order, each replaced by
// `fallback` when its file cannot be read as a BMP.
QList<QByteArray> readTextPictures(const QString &dirstr, const QByteArray &fallback);

// Writes the ten model pictures beside `dirstr` and the 1 x 1 black picture
// at `dirstr` itself. Plain writes without a disk sync each: they are the
// editor's working files. Returns the files that could not be written.
QStringList writeTextPictures(const QString &dirstr, const QList<QByteArray> &pictures);
