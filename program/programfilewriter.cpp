/*
 * Builds the table rows of a program file from the model and writes them. programFileRows first
 * gathers the values every row repeats: the schedule text, the brightness byte from the settings
 * file, Ctimeflag, isyesorno, the model's cross class for the special program, and the fallback
 * picture. It then walks the positions from the last item down to 0 and builds each row through
 * rowOf, which fills the identity cells, the item fields, the ten pictures, the date window and
 * the shared values. Writing is not read-only: each text item's out-effect code in the model is
 * set first. saveProgramFile hands the finished rows to programtable::writeTable.
 */
#include "program/programfilewriter.h"

#include "app/settings/inifile.h"
#include "program/itemcodes.h"
#include "program/itemkinds.h"
#include "program/programfields.h"
#include "program/programpictures.h"

namespace {

namespace col = programtable::col;
namespace fields = programfields;

// The values every row of one program shares.
struct SharedValues {
    QString timeSect;
    int bright = 0;
    int ctimeflag = 1;
    bool isyesorno = false;
    std::optional<int> crossClass; // the special program stores it as GB_HDID
    // Read once per program and stored for every non-text item and for every text picture that
    // cannot be read.
    QByteArray fallback;
};

void putItemFields(programtable::Row &row, const ProgramItem &item)
{
    row[col::text] = fields::storedText(item.datastring);
    row[col::dirtext] = fields::storedDirText(item);
    row[col::inmode] = item.inmodeint;
    row[col::outmode] = item.outmodeint;
    row[col::inspeed] = storedSpeedOf(item);
    row[col::stoptime] = item.stoptime;
    row[col::outspeed] = item.outspeed;
    row[col::name] = QString::number(item.nameint);
    row[col::showlab] = item.showlab;
    row[col::fontsize] = item.fontsize;
    row[col::fontbold] = item.fontbold;
    row[col::fontitalic] = item.fontItalic;
    row[col::fontunderline] = item.fontunderline;
    row[col::Font5x7] = item.Font5x7;
}

void putDateWindow(programtable::Row &row, const DateWindow &window)
{
    row[col::flag] = window.flag();
    row[col::date_time] = fields::hexOfDateBytes(window.date_time());
    row[col::dates] = fields::storedDate(window.dates());
    row[col::datee] = fields::storedDate(window.datee());
}

// A non-text item stores the fallback in all PictureCount columns. A text item reads its model
// pictures beside dirstr, and the loop relies on that list holding at least PictureCount entries.
void putPictures(programtable::Row &row, const ProgramItem &item, const QByteArray &fallback)
{
    const QList<QByteArray> pictures = isTextCode(item.nameint)
                                           ? readTextPictures(item.dirstr, fallback)
                                           : QList<QByteArray>(programtable::PictureCount, fallback);
    for (int index = 0; index < programtable::PictureCount; ++index)
        row[col::Picture1 + index] = pictures[index];
}

programtable::Row rowOf(const ProgramStore &store, int position, const DateWindow &window,
                        const SharedValues &shared)
{
    const ProgramItem &item = store.itemAt(position);
    // Sized to col::Count so that every column index written below is in range.
    programtable::Row row(col::Count);
    row[col::index] = QString::number(position);
    row[col::caption] = store.captionOf(position);
    row[col::time] = fields::storedCheck(store.isChecked(position));
    putItemFields(row, item);
    putPictures(row, item, shared.fallback);
    putDateWindow(row, window);
    row[col::TimeSect] = shared.timeSect;
    row[col::Bright] = shared.bright;
    row[col::Ctimeflag] = shared.ctimeflag;
    row[col::isyesorno] = shared.isyesorno ? 1 : 0;
    // For the special program the model's cross class replaces every item's own GBHDarray. For the
    // normal program crossClass is empty, so each item keeps its GBHDarray.
    row[col::GB_HDID] = shared.crossClass.value_or(item.GBHDarray);
    return row;
}

} // namespace

ProgramKind programKindOf(Program program)
{
    return program == Program::Special ? ProgramKind::Special : ProgramKind::Normal;
}

QList<programtable::Row> programFileRows(ProgramModel &model, Program program,
                                         const ProgramFileContext &context)
{
    ProgramStore &store = model.store(program);
    SharedValues shared;
    shared.timeSect = context.scheduleText;
    // Read from the settings file at each write through a snapshot, and keyed by the program's
    // kind.
    shared.bright = brightnessByte(IniFile(context.home.settingsFile()).snapshot(), programKindOf(program));
    shared.ctimeflag = model.dateAndTime().Ctimeflag;
    shared.isyesorno = context.isyesorno;
    if (program == Program::Special)
        shared.crossClass = model.crossClass();
    shared.fallback = fallbackPicture(context.home);

    QList<programtable::Row> rows;
    // Table order is descending position, the order ProgramRowReader::expectIndex checks when the
    // file is read back.
    for (int position = store.itemCount() - 1; position >= 0; --position) {
        ProgramItem &item = store.itemAt(position);
        // Changes the model as well as the row. The uint8_t cast keeps the low eight bits, so a
        // counter still at -1 stores 255.
        if (isTextCode(item.nameint))
            item.outmodeint = static_cast<std::uint8_t>(model.TextPictureCounter);
        // The date window is indexed by the same position as the item.
        rows.append(rowOf(store, position, model.dateAndTime()[position], shared));
    }
    return rows;
}

Result<void> saveProgramFile(const QString &path, ProgramModel &model, Program program,
                             const ProgramFileContext &context)
{
    return programtable::writeTable(path, programFileRows(model, program, context));
}
