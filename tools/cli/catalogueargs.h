#pragma once

#include "render/animationcatalogue.h"

#include <QStringList>

// The crosses chosen with --serial SN (repeatable), whose family decides the
// animation list, as the known-crosses window's OK decides it.
CatalogueChoice catalogueChoiceOfSerials(const QStringList &serials);
