#pragma once

#include "app/settings/homefolder.h"
#include "program/bmppicture.h"
#include "program/placeholderpicture.h"
#include "program/programfilereader.h"
#include "program/programfilewriter.h"
#include "program/textpicturefiles.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A home folder with its "1.bmp", a model editing in it, and the pictures a
// rendered text item has beside it.
class ProgramFilesFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.filePath(QStringLiteral("home"))};
    ProgramModel model{home.root(), &writeTextPlaceholder, [] { return QDate(2024, 3, 5); }};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(home.root()));
        ASSERT_TRUE(writeBlackPixelPicture(home.file(QStringLiteral("1.bmp"))));
    }

    // A BMP of (48 + k) x (16 + k % 2) pixels, so that each model's picture
    // reads back as its own.
    static QByteArray modelPicture(int k)
    {
        QImage picture(48 + k, 16 + k % 2, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 0));
        return bmpFileOf(picture);
    }

    // Creates and commits an item of `kind` in the current program.
    ProgramItem &add(TLedProgram kind)
    {
        const auto outcome = kind == TLedProgram::mbAnimination
                                 ? model.createAnimationItem(1, QStringLiteral("Animination 1"))
                                 : model.createItem(kind);
        EXPECT_NE(outcome, ProgramModel::CreateOutcome::Refused);
        EXPECT_TRUE(model.commitPending());
        return model.itemAt(model.CurrentProgram, model.itemCount(model.CurrentProgram) - 1);
    }

    // The ten model pictures of a text item, as the renderer leaves them.
    void renderPictures(const ProgramItem &item)
    {
        for (int k = 0; k < renderedModelCodes().size(); ++k)
            testsupport::writeBytes(modelPictureFile(item.dirstr, renderedModelCodes()[k]), modelPicture(k));
    }

    ProgramFileContext context(const QString &scheduleText = QString(), bool isyesorno = false) const
    {
        return ProgramFileContext{home, scheduleText, isyesorno};
    }

    QString fallback() const
    {
        return QString::fromLatin1(testsupport::readBytes(home.file("1.bmp")).toHex());
    }
};
