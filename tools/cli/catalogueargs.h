#pragma once

#include "render/animationcatalogue.h"

#include <QCommandLineParser>
#include <QStringList>

// --serial SN (repeatable): the crosses chosen, whose family decides the
// animation list, as the known-crosses window's OK decides it.
void addSerialOption(QCommandLineParser &parser);
CatalogueChoice catalogueChoiceOfSerials(const QStringList &serials);
