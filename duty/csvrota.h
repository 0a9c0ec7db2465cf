#pragma once

#include "duty/rotaimport.h"

#include <QString>

// A rota as a spreadsheet writes it: one period a line, `start;end;note`
// (or with commas), times as "dd-MM-yyyy HH:MM" or "YYYY-MM-DDTHH:MM". The
// separator is the first line's: a semicolon when it has one, else a comma.
// A field may be quoted ("a; b", with "" for a quote). A first line without
// a digit is a header and is skipped; empty lines are skipped. Lines count
// from 1.
ImportRead readCsvRota(const QString &text);
