/*
 * Checks the round trip of a program through its table file: what each column holds after a save,
 * how a table made directly with SQL reads into a staged program, and what applying that staged
 * program changes. Applying affects the model, the home folder's pictures and the settings.
 * readProgramFile yields a StagedProgram and leaves the model and the folder alone, and
 * applyProgramFile then installs it. Further tests cover a WAL-mode file in a read-only folder,
 * the class of a special program, the text picture counter, unreadable pictures, cutting long
 * texts and an empty program.
 */
#include "app/settings/inifile.h"
#include "program/itemcodes.h"
#include "program/programtable.h"
#include "tests/program/programfilesfixture.h"
#include "tests/program/sqlprogramtable.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

namespace col = programtable::col;

class ProgramFiles : public ProgramFilesFixture
{
protected:
    // Three items: a time, an unchecked text with rendered pictures, and a
    // Static date with a date window.
    void addThreeItems()
    {
        model.CurrentProgram = Program::Normal;
        ProgramItem &time = add(TLedProgram::mbtime);
        // fontbold carries the Inverse bit, which is checked later in the time item's row.
        time.fontbold = InverseBit;
        ProgramItem &text = add(TLedProgram::mbtext);
        text.datastring = QStringLiteral("Open\r\nnow");
        text.fontItalic = 1;
        // The text pictures are rendered into files beside dirstr, and the save reads them from
        // there into the picture columns.
        renderPictures(text);
        // Slot 1 is unchecked, which is stored as 1 in the time column.
        model.store(Program::Normal).setChecked(1, false);
        ProgramItem &date = add(TLedProgram::mbdate);
        // Static folds 128 into the stored speed, so the date row's inspeed becomes 128 + 3.
        setStatic(date, true);
        DateWindow &window = model.dateWindow(2);
        window.setFlag(1);
        // The last four bytes are non-zero, so their place can be seen as 01020304 at the end of
        // date_time.
        window.setDateTime({0x21, 0x05, 0x01, 0x21, 0x06, 0x15, 0x08, 0x00, 0x23, 0x59, 1, 2, 3, 4});
        // Only the start date is set, so the end date is stored as NO.
        window.setDates(QStringLiteral("01/05/2021"));
        model.store(Program::Normal).setDatePrefix(2, datePrefixOf(window));
        // Ctimeflag is set to 0, unlike its start value of 1, so reading it back shows that the
        // value comes from the file.
        model.dateAndTime().Ctimeflag = 0;
    }

    // EXPECT is used rather than ASSERT, so a failed save is reported and the path is still
    // returned.
    QString save(const QString &name, const ProgramFileContext &values)
    {
        const QString path = dir.filePath(name);
        const Result<void> saved = saveProgramFile(path, model, model.CurrentProgram, values);
        EXPECT_TRUE(saved) << saved.error().message.toStdString();
        return path;
    }
};

// Items compare without `dirstr` of other kinds than text: the table re-roots
// whatever it holds, and only text items use it.
ProgramItem comparable(ProgramItem item)
{
    if (!isTextCode(item.nameint))
        item.dirstr.clear();
    return item;
}

TEST_F(ProgramFiles, ThreeItemsAreStoredLastFirstAndReadBackInOrder)
{
    addThreeItems();
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=3\n");
    // The hours string is 128 characters long, built from repeated pieces, and it is stored
    // unchanged as TimeSect in every row.
    const QString hours = QStringLiteral("09001700").repeated(14) + "0000000" + "0" + "18000900";
    const QString path = save("three.db", context(hours, true));

    const Result<QList<programtable::Row>> table = programtable::readTable(path);
    ASSERT_TRUE(table) << table.error().message.toStdString();
    ASSERT_EQ(table->size(), 3);
    const ProgramStore &store = model.store(Program::Normal);
    for (int row = 0; row < 3; ++row) {
        // Row 0 holds position 2, because items are stored last first.
        const int position = 2 - row;
        const programtable::Row &values = (*table)[row];
        EXPECT_EQ(values[col::index].toString(), QString::number(position));
        EXPECT_EQ(values[col::caption].toString(), store.captionOf(position));
        // Only position 1, the unchecked text, stores 1.
        EXPECT_EQ(values[col::time].toString(), position == 1 ? "1" : "0");
        EXPECT_EQ(values[col::TimeSect].toString(), hours);
        // Each row carries 0x23, which comes from brightauto=2 and bright=3 in the settings.
        EXPECT_EQ(values[col::Bright].toInt(), 0x23);
        EXPECT_EQ(values[col::Ctimeflag].toInt(), 0);
        EXPECT_EQ(values[col::isyesorno].toInt(), 1);
    }
    EXPECT_EQ((*table)[0][col::caption].toString(), "1/5 To 15/6  3:" + store.entryAt(2).label);
    EXPECT_EQ((*table)[0][col::inspeed].toInt(), 128 + 3);
    EXPECT_EQ((*table)[0][col::date_time].toString(), "2105012106150800235901020304");
    EXPECT_EQ((*table)[0][col::dates].toString(), "01/05/2021");
    EXPECT_EQ((*table)[0][col::datee].toString(), "NO");
    EXPECT_EQ((*table)[1][col::name].toString(), "241");
    EXPECT_EQ((*table)[1][col::text].toString(), "Open\r\nnow");
    EXPECT_EQ((*table)[2][col::fontbold].toInt(), InverseBit);
    // The text item stores the picture counter as its out-effect, in memory too.
    EXPECT_EQ((*table)[1][col::outmode].toInt(), model.TextPictureCounter);
    EXPECT_EQ(model.itemAt(Program::Normal, 1).outmodeint, model.TextPictureCounter);
    // The text row carries each rendered picture, and the date row has the fallback picture in
    // every picture column.
    for (int k = 0; k < programtable::PictureCount; ++k) {
        EXPECT_EQ((*table)[1][col::Picture1 + k].toByteArray(), modelPicture(k)) << k;
        EXPECT_EQ(QString::fromLatin1((*table)[0][col::Picture1 + k].toByteArray().toHex()), fallback()) << k;
    }

    // A second model on the same home folder reads the file back without sharing any state with
    // the first.
    ProgramModel other{home.root(), &writeTextPlaceholder};
    // english_arabe has no column, so a value set before reading survives apply.
    other.store(Program::Normal).itemAt(1).english_arabe = 7; // not in the table: kept
    const Result<StagedProgram> read = readProgramFile(path, other, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    // The test expects apply to return an empty result.
    EXPECT_TRUE(applyProgramFile(*read, other, home).isEmpty());
    const ProgramStore &copy = other.store(Program::Normal);
    ASSERT_EQ(copy.itemCount(), 3);
    for (int position = 0; position < 3; ++position) {
        ProgramItem expected = store.itemAt(position);
        if (position == 1)
            expected.english_arabe = 7;
        // Items compare whole apart from dirstr of non-text kinds. The entries and each date
        // window's Tanswer must match too.
        EXPECT_EQ(comparable(copy.itemAt(position)), comparable(expected)) << position;
        EXPECT_EQ(copy.entryAt(position), store.entryAt(position)) << position;
        EXPECT_EQ(other.dateAndTime()[position].Tanswer(), model.dateAndTime()[position].Tanswer())
            << position;
    }
    EXPECT_EQ(other.dateAndTime()[2].dates(), "01/05/2021");
    EXPECT_EQ(other.dateAndTime().Ctimeflag, 0);
    EXPECT_EQ(other.TextPictureCounter, model.TextPictureCounter);
    EXPECT_EQ(read->TimeSect, hours);
    EXPECT_TRUE(read->isyesorno);
}

TEST_F(ProgramFiles, ACopyInAnotherHomeFolderRecreatesItsTextPicturesThere)
{
    model.CurrentProgram = Program::Normal;
    // The animation item comes first, so position 1 is the text item with pictures.
    add(TLedProgram::mbAnimination);
    ProgramItem &text = add(TLedProgram::mbtext);
    text.datastring = QStringLiteral("Garde");
    renderPictures(text);
    // The brightness values saved here, 2 and 2, are meant to replace the other home's values on
    // apply.
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=2\n");
    const QString path = save("garde.db", context());

    const HomeFolder elsewhere(dir.filePath("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere.root()));
    // The other home has its own brightness values and an Sbright value that the file does not
    // carry.
    testsupport::writeBytes(elsewhere.settingsFile(), "[bright]\nbrightauto=1\nbright=1\nSbright=3\n");
    ProgramModel copy{elsewhere.root(), &writeTextPlaceholder};
    // Reading into copy with elsewhere re-roots dirstr under elsewhere's root.
    const Result<StagedProgram> read = readProgramFile(path, copy, Program::Normal, elsewhere);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_TRUE(applyProgramFile(*read, copy, elsewhere).isEmpty());

    const QString dirstr = copy.itemAt(Program::Normal, 1).dirstr;
    EXPECT_EQ(dirstr, elsewhere.root() + "/" + QFileInfo(text.dirstr).fileName());
    // Each rendered picture is written beside the new dirstr with the bytes the table holds.
    for (int k = 0; k < renderedModelCodes().size(); ++k)
        EXPECT_EQ(testsupport::readBytes(modelPictureFile(dirstr, renderedModelCodes()[k])), modelPicture(k))
            << k;
    // The picture at dirstr reads as 1 by 1 pixels.
    EXPECT_EQ(bmpPictureSize(testsupport::readBytes(dirstr)), QSize(1, 1));
    // Only the text item has pictures written.
    EXPECT_FALSE(QFileInfo::exists(modelPictureFile(copy.itemAt(Program::Normal, 0).dirstr, "LD0")));

    const IniFile settings(elsewhere.settingsFile());
    // brightauto and bright take the file's 2 and 2, while Sbright keeps its 3.
    EXPECT_EQ(settings.readString("bright", "brightauto", ""), "2");
    EXPECT_EQ(settings.readString("bright", "bright", ""), "2");
    EXPECT_EQ(settings.readString("bright", "Sbright", ""), "3");
}

TEST_F(ProgramFiles, ATableMadeWithSqlReadsAsExpected)
{
    const QByteArray picture = blackPixelBmp();
    // Rows are listed highest position first, as the file stores them.
    QVariantMap top = sqlprogramtable::timeRow(1, picture); // position 1
    top["caption"] = "1/5 To 15/6  2:Texte.1";
    top["name"] = "241";
    // NULL in the text column reads back as one blank.
    top["text"] = "NULL";
    // Only the file name Texte.1_7.bmp is kept, and it is placed in the home folder.
    top["dirtext"] = R"(C:\Vivi\Texte.1_7.bmp)";
    top["outmode"] = 7;
    // A time value of 1 means unchecked.
    top["time"] = "1";
    top["fontsize"] = 12;
    top["flag"] = 1;
    top["date_time"] = "2105012106150800235900000000";
    top["dates"] = "01/05/2021";
    top["Picture5"] = modelPicture(4);
    QVariantMap bottom = sqlprogramtable::timeRow(0, picture); // position 0
    // 128 + 5 is speed 5 with the Static bit, so Check_BB becomes 1.
    bottom["inspeed"] = 128 + 5;
    // Font size 16 on a time item gives preview code 64 by the face rule, and 12 on the text item
    // gives 128.
    bottom["fontsize"] = 16;
    // 0x21 holds brightauto 2, which is written to the settings on apply.
    bottom["Bright"] = 0x21;
    bottom["Ctimeflag"] = 0;
    bottom["isyesorno"] = 1;
    bottom["TimeSect"] = "hours";
    bottom["GB_HDID"] = 1;
    const QString path = dir.filePath("made.db");
    sqlprogramtable::create(path, {top, bottom});

    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    const StagedProgram &staged = *read;
    ASSERT_EQ(staged.items.size(), 2);
    const ProgramItem &time = staged.items[0].item;
    EXPECT_EQ(time.nameint, kindcode::Time);
    EXPECT_EQ(time.inspeed, 5);
    EXPECT_EQ(time.Check_BB, 1);
    EXPECT_EQ(time.showlab_1, 64);
    EXPECT_EQ(time.GBHDarray, 1);
    // The time item's datastring is 12:30, the time face's display text.
    EXPECT_EQ(time.datastring, "12:30");
    EXPECT_TRUE(staged.items[0].entry.checked);
    const StagedItem &text = staged.items[1];
    EXPECT_EQ(text.item.datastring, " ");
    EXPECT_EQ(text.item.dirstr, home.file("Texte.1_7.bmp"));
    EXPECT_EQ(text.item.showlab_1, 128);
    EXPECT_EQ(text.item.Check_BB, 0);
    EXPECT_FALSE(text.entry.checked);
    // The caption is split at the date prefix into the prefix and the label.
    EXPECT_EQ(text.entry.datePrefix, "1/5 To 15/6  ");
    EXPECT_EQ(text.entry.label, "Texte.1");
    // Tanswer is the flag byte followed by the 14 date bytes.
    EXPECT_EQ(text.window.Tanswer(), QByteArray::fromHex("01"
                                                         "2105012106150800235900000000"));
    EXPECT_EQ(datePrefixOf(text.window), "1/5 To 15/6  ");
    // All ten picture columns are staged, and Picture5 sits at index 4.
    ASSERT_EQ(text.pictures.size(), 10);
    EXPECT_EQ(text.pictures[4], modelPicture(4));
    // Program-wide values come from the last row, the first item.
    EXPECT_EQ(staged.Bright, 0x21);
    EXPECT_EQ(staged.Ctimeflag, 0);
    EXPECT_TRUE(staged.isyesorno);
    EXPECT_EQ(staged.TimeSect, "hours");
    EXPECT_EQ(staged.textPictureCounter, 7);

    // Nothing happened yet: the program changes on apply only.
    EXPECT_EQ(model.itemCount(Program::Normal), 0);
    // Staging wrote no pictures and no settings file.
    EXPECT_FALSE(QFileInfo::exists(home.file("Texte.1_7_HD1.bmp")));
    EXPECT_FALSE(QFileInfo::exists(home.settingsFile()));
    EXPECT_TRUE(applyProgramFile(staged, model, home).isEmpty());
    EXPECT_EQ(model.captionOf(Program::Normal, 1), "1/5 To 15/6  2:Texte.1");
    EXPECT_EQ(model.TextPictureCounter, 7);
    // Picture5 is written as the HD1 picture of the text's file name, Texte.1_7_HD1.bmp.
    EXPECT_EQ(testsupport::readBytes(home.file("Texte.1_7_HD1.bmp")), modelPicture(4));
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "brightauto", ""), "2");
}

// A file in WAL mode with part of its content still in its WAL, as another
// tool leaves it when it stops, in a folder the editor may not write: the
// WAL's content is read, and nothing appears beside the file.
TEST_F(ProgramFiles, AFileInWalModeIsReadWholeWithoutWritingBesideIt)
{
    const QString source = dir.filePath("source.db");
    sqlprogramtable::create(source, {sqlprogramtable::timeRow(0, blackPixelBmp())});
    // The source is switched to WAL before the second connection opens it.
    sqlprogramtable::execute(source, {"PRAGMA journal_mode=WAL"});
    const QString folder = dir.filePath("read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/program.db";
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "wal-writer");
        writer.setDatabaseName(source);
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        // Turning off automatic checkpoints keeps the update only in the WAL file.
        ASSERT_TRUE(query.exec("PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(query.exec("UPDATE program SET fontsize = 24"));
        // Both files are copied while the writer is open, so the copied main file lacks the update
        // and only the copied WAL has it.
        ASSERT_TRUE(QFile::copy(source, path));
        ASSERT_TRUE(QFile::copy(source + "-wal", path + "-wal"));
        query.finish();
        // The block ends before removeDatabase, so no handle to the connection remains when it is
        // removed.
        writer.close();
    }
    QSqlDatabase::removeDatabase("wal-writer");
    const auto listing = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden); };
    const QStringList before = listing();
    ASSERT_EQ(before, QStringList({"program.db", "program.db-wal"}));
    const QByteArray bytesBefore = testsupport::readBytes(path);
    // The folder loses write permission, so any file the reader tried to create beside the copy
    // would fail.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    // Permission is restored before the checks, so the temporary folder can still be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_TRUE(read) << read.error().message.toStdString();
    // Size 24 exists only in the WAL, so seeing it shows the WAL was read.
    EXPECT_EQ(read->items.at(0).item.fontsize, 24);
    // No other file appeared beside the copy, and the main file's bytes are unchanged.
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(testsupport::readBytes(path), bytesBefore);
}

TEST_F(ProgramFiles, ASpecialTableOfClassGbGivesEveryItemItsClass)
{
    QList<QVariantMap> rows;
    for (int index = 2; index >= 0; --index) {
        rows.append(sqlprogramtable::timeRow(index, blackPixelBmp()));
        // Every row names class 1.
        rows.last()["GB_HDID"] = 1;
    }
    const QString path = dir.filePath("special.db");
    sqlprogramtable::create(path, rows);
    // A different class in slot 0 beforehand shows that apply replaces it.
    model.store(Program::Special).itemAt(0).GBHDarray = 2;

    const Result<StagedProgram> read = readProgramFile(path, model, Program::Special, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    ASSERT_TRUE(applyProgramFile(*read, model, home).isEmpty());
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(model.itemAt(Program::Special, position).GBHDarray, 1) << position;

    // Written back, the special program stores the class of the connected cross.
    model.setCrossClass(2);
    const QList<programtable::Row> written = programFileRows(model, Program::Special, context());
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0][col::GB_HDID].toInt(), 2);
}

TEST_F(ProgramFiles, TextPictureCounterIsTheOutEffectOfTheLowestTextRow)
{
    QVariantMap high = sqlprogramtable::timeRow(2, blackPixelBmp());
    // Rows at positions 2 and 1 are text items, with names 246 and 241. The counter 9 comes from
    // position 1, the lower of the two, and not the 4 of position 2.
    high["name"] = "246";
    high["outmode"] = 4;
    high["dirtext"] = "Text2.0_4.bmp";
    QVariantMap middle = sqlprogramtable::timeRow(1, blackPixelBmp());
    middle["name"] = "241";
    middle["outmode"] = 9;
    middle["dirtext"] = "Texte.1_9.bmp";
    const QString path = dir.filePath("counter.db");
    sqlprogramtable::create(path, {high, middle, sqlprogramtable::timeRow(0, blackPixelBmp())});
    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read->textPictureCounter, 9);
}

TEST_F(ProgramFiles, PicturesThatCannotBeReadBecomeTheFallback)
{
    model.CurrentProgram = Program::Normal;
    ProgramItem &text = add(TLedProgram::mbtext);
    renderPictures(text);
    // Removing LD0 and corrupting HD1 makes the first and fifth picture columns unreadable.
    QFile::remove(modelPictureFile(text.dirstr, "LD0"));
    testsupport::writeBytes(modelPictureFile(text.dirstr, "HD1"), "BM not a picture");
    QList<programtable::Row> rows = programFileRows(model, Program::Normal, context());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(QString::fromLatin1(rows[0][col::Picture1].toByteArray().toHex()), fallback());
    EXPECT_EQ(QString::fromLatin1(rows[0][col::Picture1 + 4].toByteArray().toHex()), fallback());
    // The second picture is still readable, so it is stored as it is.
    EXPECT_EQ(rows[0][col::Picture1 + 1].toByteArray(), modelPicture(1));

    // On reading, a blob that is no BMP becomes "1.bmp" of the home folder.
    rows[0][col::Picture1 + 2] = QByteArray("garbage");
    // Staging from rows skips the file, so a column can be set to anything.
    const Result<StagedProgram> read = stageProgramRows(rows, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(QString::fromLatin1(read->items[0].pictures[2].toHex()), fallback());
    EXPECT_EQ(read->items[0].pictures[1], modelPicture(1));
}

TEST_F(ProgramFiles, LongTextsAreCutToTheirColumn)
{
    model.CurrentProgram = Program::Normal;
    // The 60-character label is too long for the caption column.
    model.createAnimationItem(1, QStringLiteral("A").repeated(60));
    model.commitPending();
    // This is 199 ASCII characters plus one emoji of two UTF-16 code units: 201 units against a
    // limit of 200.
    model.itemAt(Program::Normal, 0).datastring =
        QStringLiteral("t").repeated(199) + QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString path = save("cut.db", context(QStringLiteral("h").repeated(300)));
    const Result<QList<programtable::Row>> table = programtable::readTable(path);
    ASSERT_TRUE(table) << table.error().message.toStdString();
    // The caption is cut to 50 characters: 1: plus 48 characters of the label.
    EXPECT_EQ((*table)[0][col::caption].toString(), "1:" + QStringLiteral("A").repeated(48));
    // A character made of two code units is not cut in half.
    EXPECT_EQ((*table)[0][col::text].toString(), QStringLiteral("t").repeated(199));
    // The 300-character hours string is cut to 200.
    EXPECT_EQ((*table)[0][col::TimeSect].toString().size(), 200);
}

TEST_F(ProgramFiles, AnEmptyProgramIsAnEmptyTableAndChangesNoSetting)
{
    model.CurrentProgram = Program::Normal;
    const QString path = save("empty.db", context());
    // An item added after the save shows that apply replaces the program with the file's empty
    // one.
    add(TLedProgram::mbtime);
    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_TRUE(applyProgramFile(*read, model, home).isEmpty());
    EXPECT_EQ(model.itemCount(Program::Normal), 0);
    // An empty program writes no settings, because there is no row to take them from.
    EXPECT_FALSE(QFileInfo::exists(home.settingsFile()));
}

} // namespace
