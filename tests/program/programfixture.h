/*
 * A test fixture with a ProgramModel rooted at a fixed home path. Its placeholder writer only
 * records each requested path in written and returns pictureWritable, and its today is fixed at
 * 2024-03-05. Tests pick a program with start, add committed items with add, and read the working
 * captions back with captions.
 */
#pragma once

#include "program/programmodel.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

// A model whose placeholder pictures are only recorded and whose today is fixed.
class ProgramFixture : public ::testing::Test
{
protected:
    ProgramModel model{QStringLiteral("/home/cross"),
                       [this](const QString &path) {
                           written.append(path);
                           return pictureWritable;
                       },
                       [] { return QDate(2024, 3, 5); }};
    QStringList written;
    // Setting this to false makes every placeholder write report failure to the model.
    bool pictureWritable = true;

    void start(Program program) { model.CurrentProgram = program; }

    // Creates and commits one item of `kind`; animations get position 1.
    bool add(TLedProgram kind)
    {
        const auto outcome = kind == TLedProgram::mbAnimination
                                 ? model.createAnimationItem(1, QStringLiteral("Animination 1"))
                                 : model.createItem(kind);
        // Because of the short-circuit, nothing is committed after a refusal; false means either a
        // refusal or a failed commit.
        return outcome != ProgramModel::CreateOutcome::Refused && model.commitPending();
    }

    QStringList captions(Program program) const
    {
        QStringList result;
        const ProgramStore &store = model.store(program);
        // The captions come from the store's working entries, one for each index.
        for (int index = 0; index < store.workingCount(); ++index)
            result.append(store.captionOf(index));
        return result;
    }
};
