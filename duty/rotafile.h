#pragma once

#include "app/settings/result.h"
#include "duty/dutyrota.h"

#include <QString>

// The rota on disk: an SQLite file holding one table `duty` with the text
// columns `start`, `end` (both "YYYY-MM-DDTHH:MM") and `note`, one row per
// period in time order. The home folder keeps it as duty.db.
namespace rotafile {

inline QString fileName()
{
    return QStringLiteral("duty.db");
}

// Reads the whole rota, or nothing: the file must be an SQLite database with
// the table and its columns ("not a rota file", "column X missing", "the file
// is damaged (...)"), and every row must read and keep the rota's rules
// ("row N: ..."). A file that does not exist is an empty rota.
Result<DutyRota> readRota(const QString &path);

// Writes `rota` as a new file in one transaction and puts it in the place of
// `path` only once committed, so a failure leaves the old file as it was.
Result<void> writeRota(const QString &path, const DutyRota &rota);

} // namespace rotafile
