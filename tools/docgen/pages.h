#pragma once

#include "tools/docgen/manualpage.h"

#include <QCommandLineOption>
#include <QList>

// The man pages of the three programs, made from their own command tables.
ManualPage cliManualPage(const QString &version, const QString &date);
ManualPage editorManualPage(const QString &version, const QString &date);
ManualPage simManualPage(const QString &version, const QString &date);

// Shared by the pages: the options of a Qt command line as items, the
// environment and the home folder's files, the exit status of a tool.
std::vector<ManualBlock> optionItems(const QList<QCommandLineOption> &options);
ManualSection environmentSection();
ManualSection filesSection();
ManualSection seeAlsoSection(const QString &self);
