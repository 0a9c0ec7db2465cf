/*
 * Checks that constructing a Ttpform sets the program model's start values, while the limits in
 * the home folder's settings are applied only at the first show. With AniTotal=3 and
 * SpeAniTotal=1, the Normal limit reads 15 before show and 3 after, and the Special limit reads 1.
 */
#include "app/ttpform.h"
#include "tests/app/startededitor.h"

#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TtpformPrograms, StartValuesAtCreationAndLimitsAtFirstShow)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    testsupport::writeBytes(home.settingsFile(), "[system]\r\nAniTotal=3\r\nSpeAniTotal=1\r\n");

    StartedEditor editor(home);
    Ttpform window(editor, QString());
    ProgramModel &programs = editor.programs();
    EXPECT_EQ(programs.CurrentProgram, Program::None);
    EXPECT_EQ(programs.dateAndTime().Ctimeflag, 1);
    EXPECT_EQ(editor.crossChoice().crossClass, -1);
    EXPECT_EQ(programs.animationLimit(Program::Normal), 15);

    window.show();
    EXPECT_EQ(programs.animationLimit(Program::Normal), 3);
    EXPECT_EQ(programs.animationLimit(Program::Special), 1);
    EXPECT_EQ(programs.dateAndTime()[44].Tanswer(), QByteArray(15, '\0'));

    // New text items put their placeholder into the home folder.
    programs.CurrentProgram = Program::Normal;
    // With Normal as the current program, creating a text item must write its Texte.0_0.bmp
    // placeholder under home.
    EXPECT_EQ(programs.createItem(TLedProgram::mbtext), ProgramModel::CreateOutcome::Created);
    EXPECT_TRUE(QFile::exists(home.file("Texte.0_0.bmp")));
    window.close();
}

} // namespace
