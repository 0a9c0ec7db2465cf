/*
 * Reads a program table file into a staged copy of the program, and only applying that copy
 * changes the model. stageProgramRows starts each item from the model's current item and date
 * window, overwrites the fields its row holds, and stops at the first row error. applyProgramFile
 * copies items, windows and entries into the model, stores the brightness if it differs, and
 * writes the text pictures. It collects write failures as messages rather than stopping. Rows run
 * from the last item down: row n (0-based) fills position count - 1 - n.
 */
#include "program/programfilereader.h"

#include "app/settings/inifile.h"
#include "program/bmppicture.h"
#include "program/itemkinds.h"
#include "program/picturename.h"
#include "program/programfields.h"
#include "program/programfilewriter.h"
#include "program/programpictures.h"
#include "program/programrow.h"
#include "schedule/brightness.h"

#include <limits>

namespace {

namespace col = programtable::col;
namespace fields = programfields;

constexpr int ByteMax = 255;
constexpr int Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr int Int32Max = std::numeric_limits<std::int32_t>::max();

std::uint8_t byteAt(ProgramRowReader &row, int column)
{
    // The 0..255 bounds passed to the reader keep any value it returns within a byte, so the cast
    // loses nothing.
    return static_cast<std::uint8_t>(row.integer(column, 0, ByteMax));
}

std::int32_t int32At(ProgramRowReader &row, int column)
{
    return row.integer(column, Int32Min, Int32Max);
}

void readItemFields(ProgramRowReader &row, ProgramItem &item, const HomeFolder &home)
{
    item.datastring = fields::textOfStored(row.text(col::text));
    // dirstr is rebuilt under this home folder's root, so the pictures written later land there.
    item.dirstr = fields::reRootedDirText(home.root(), row.text(col::dirtext));
    item.inmodeint = byteAt(row, col::inmode);
    item.outmodeint = byteAt(row, col::outmode);
    // The stored speed carries Static in bit 7, so it fills both Check_BB and inspeed.
    fields::applyStoredSpeed(item, byteAt(row, col::inspeed));
    item.stoptime = byteAt(row, col::stoptime);
    item.outspeed = byteAt(row, col::outspeed);
    item.nameint = static_cast<std::uint8_t>(row.integer(col::name, 0, ByteMax));
    item.showlab = byteAt(row, col::showlab);
    item.fontsize = int32At(row, col::fontsize);
    item.fontbold = int32At(row, col::fontbold);
    item.fontItalic = int32At(row, col::fontitalic);
    item.fontunderline = int32At(row, col::fontunderline);
    item.Font5x7 = int32At(row, col::Font5x7);
    item.GBHDarray = int32At(row, col::GB_HDID);
    // Runs last because it reads the nameint and fontsize set above; showlab_1 itself is never
    // read from the row.
    fields::derivePreviewCode(item);
}

void readDateWindow(ProgramRowReader &row, DateWindow &window)
{
    window.setFlag(byteAt(row, col::flag));
    const QString hex = row.text(col::date_time);
    // A malformed date_time records a row error but reading goes on. stageProgramRows checks for
    // the error once the row is finished.
    if (const auto bytes = fields::dateBytesOfHex(hex))
        window.setDateTime(*bytes);
    else
        row.fail(QStringLiteral("date_time \"%1\" is not 28 hexadecimal digits").arg(hex));
    window.setDates(row.text(col::dates));
    window.setDatee(row.text(col::datee));
}

// The pictures of a text item are written as files, under names made from its
// own file name: it must be a plain ".bmp" name, so that a table cannot make
// the editor write over another kind of file in the home folder.
void readTextPictures(ProgramRowReader &row, StagedItem &staged, const QByteArray &fallback)
{
    const QString fileName = fields::fileNamePart(row.text(col::dirtext));
    // A bad name records an error but the pictures are still collected; that error then ends the
    // staging.
    if (!picturename::isPlainPictureName(fileName)) {
        row.fail(QStringLiteral("dirtext \"%1\" names no plain .bmp picture")
                     .arg(picturename::printable(fileName)));
    }
    for (int index = 0; index < programtable::PictureCount; ++index) {
        const QByteArray picture = row.picture(col::Picture1 + index);
        // Any picture that bmpPictureSize rejects is replaced by the fallback picture, so each
        // staged text item gets PictureCount pictures.
        staged.pictures.append(bmpPictureSize(picture) ? picture : fallback);
    }
}

void readProgramValues(ProgramRowReader &row, StagedProgram &program)
{
    program.TimeSect = row.text(col::TimeSect);
    program.Bright = byteAt(row, col::Bright);
    program.Ctimeflag = byteAt(row, col::Ctimeflag);
    // Only the value 1 reads as yes.
    program.isyesorno = row.integer(col::isyesorno, 0, 1) == 1;
}

QString rowLimitError(int rows, Program program)
{
    const int limit =
        program == Program::Special ? ProgramStore::SpecialMaxItems : ProgramStore::NormalMaxItems;
    // Reaching the limit is allowed; only a row count above it gives the error.
    if (rows <= limit)
        return QString();
    return QStringLiteral("%1 rows, more than the %2 items of the %3 program")
        .arg(rows)
        .arg(limit)
        .arg(program == Program::Special ? QStringLiteral("special") : QStringLiteral("normal"));
}

} // namespace

Result<StagedProgram> stageProgramRows(const QList<programtable::Row> &rows, const ProgramModel &model,
                                       Program program, const HomeFolder &home)
{
    // Checked before any row, so no position computed below exceeds the program's item count.
    if (const QString error = rowLimitError(rows.size(), program); !error.isEmpty())
        return fail(error);
    StagedProgram staged;
    staged.program = program;
    const ProgramStore &store = model.store(program);
    const QByteArray fallback = fallbackPicture(home);
    // Pre-sized so that rows can fill their positions in reverse order.
    QList<StagedItem> items(rows.size());
    for (int number = 0; number < rows.size(); ++number) {
        ProgramRowReader row(rows[number], number + 1);
        // With 3 rows, row 1 fills position 2 and row 3 fills position 0. expectIndex checks the
        // row's own index against this position.
        const int position = static_cast<int>(rows.size()) - 1 - number;
        row.expectIndex(position);
        StagedItem &item = items[position];
        // Starting from the model's current item keeps the fields the table does not store.
        item.item = store.itemAt(position);
        item.window = model.dateAndTime()[position];
        readItemFields(row, item.item, home);
        readDateWindow(row, item.window);
        item.entry =
            ProgramEntry::fromCaption(row.text(col::caption), fields::checkedOfStored(row.text(col::time)));
        // Program-wide values are read from every row, so the last row read, which is position 0,
        // decides them.
        readProgramValues(row, staged);
        if (isTextCode(item.item.nameint)) {
            readTextPictures(row, item, fallback);
            // The counter takes the outmodeint of the last text row read, which is the text item
            // at the lowest position.
            staged.textPictureCounter = item.item.outmodeint;
        }
        // Any error recorded while reading this row ends the whole staging with that message.
        if (!row.error().isEmpty())
            return fail(row.error());
    }
    staged.items = items;
    return staged;
}

Result<StagedProgram> readProgramFile(const QString &path, const ProgramModel &model, Program program,
                                      const HomeFolder &home)
{
    const Result<QList<programtable::Row>> table = programtable::readTable(path);
    if (!table)
        return Failure{table.error()};
    return stageProgramRows(*table, model, program, home);
}

QStringList applyProgramFile(const StagedProgram &staged, ProgramModel &model, const HomeFolder &home)
{
    ProgramStore &store = model.store(staged.program);
    QList<ProgramEntry> entries;
    for (int position = 0; position < staged.items.size(); ++position) {
        const StagedItem &item = staged.items[position];
        // Positions beyond the table's row count keep what the store already held.
        store.itemAt(position) = item.item;
        model.dateAndTime()[position] = item.window;
        entries.append(item.entry);
    }
    // The entry list is replaced whole, so its length follows the table.
    store.replaceEntries(entries);
    // Only set when at least one row was a text item.
    if (staged.textPictureCounter)
        model.TextPictureCounter = *staged.textPictureCounter;
    QStringList problems;
    // An empty table carries no program-wide values.
    if (staged.items.isEmpty())
        return problems;

    model.dateAndTime().Ctimeflag = staged.Ctimeflag;
    const IniFile settings(home.settingsFile());
    const ProgramKind kind = programKindOf(staged.program);
    // The settings file is written only when the brightness differs, and a failed commit becomes a
    // message rather than a failure.
    if (!holdsBrightnessByte(settings.snapshot(), kind, staged.Bright)) {
        IniFile::Edit edit(settings);
        saveBrightnessByte(edit, kind, staged.Bright);
        if (!edit.commit())
            problems.append(
                QStringLiteral("the brightness could not be stored in %1").arg(home.settingsFile()));
    }
    for (const StagedItem &item : staged.items) {
        if (!item.pictures.isEmpty()) {
            // Each item with staged pictures writes them under its re-rooted dirstr, and every
            // file that could not be written adds one problem.
            for (const QString &file : writeTextPictures(item.item.dirstr, item.pictures))
                problems.append(QStringLiteral("the picture %1 could not be written").arg(file));
        }
    }
    return problems;
}
