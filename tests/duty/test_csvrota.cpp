/*
 * Tests readCsvRota line by line, planImport and applyImport on its result, and readImportFile's
 * choice between the CSV and calendar readers. Each period read is compared as its source line
 * plus start, end and note, and each refusal as refusalLine's text. Planning is checked to leave
 * the rota untouched, and only applying adds the planned periods.
 */
#include "duty/csvrota.h"
#include "duty/importfile.h"
#include "tests/duty/dutytesting.h"
#include "tests/support/testsupport.h"

#include <QStringList>
#include <QTemporaryDir>

namespace {

// "LINE START END NOTE" per period read.
QStringList readLines(const ImportRead &read)
{
    QStringList lines;
    for (const ImportedPeriod &p : read.periods)
        lines.append(QString::number(p.line) + ' ' + periodText(p.period));
    return lines;
}

QStringList refusedLines(const QList<PeriodRefusal> &refused)
{
    QStringList lines;
    for (const PeriodRefusal &r : refused)
        lines.append(refusalLine(r));
    return lines;
}

TEST(CsvRota, ReadsBothSeparatorsBothTimeFormsAndAnOptionalHeader)
{
    const struct {
        const char *what;
        const char *text;
        QStringList periods;
    } cases[] = {
        {"semicolons with a header",
         "start;end;note\n12-01-2027 19:00;13-01-2027 08:00;night\n20-01-2027 19:00;21-01-2027 08:05;\n",
         {"2 2027-01-12T19:00 2027-01-13T08:00 night", "3 2027-01-20T19:00 2027-01-21T08:05"}},
        {"commas, ISO, no header, no note",
         "2027-01-12T19:00,2027-01-13T08:00\n2027-01-20T19:00,2027-01-21T08:00,weekend\n",
         {"1 2027-01-12T19:00 2027-01-13T08:00", "2 2027-01-20T19:00 2027-01-21T08:00 weekend"}},
        {"CRLF, a byte-order mark, blank lines and spaces",
         "\xEF\xBB\xBF"
         "Début;Fin;Remarque\r\n\r\n 12-01-2027 19:00 ; 13-01-2027 08:00 ; nuit \r\n",
         {"3 2027-01-12T19:00 2027-01-13T08:00 nuit"}},
        {"a quoted note holding the separator and a quote",
         "2027-01-12T19:00,2027-01-13T08:00,\"Dr \"\"B\"\", rue Haute\"\n",
         {"1 2027-01-12T19:00 2027-01-13T08:00 Dr \"B\", rue Haute"}},
        {"an unquoted note holding the separator",
         "12-01-2027 19:00;13-01-2027 08:00;with Dr B; rue Haute\n",
         {"1 2027-01-12T19:00 2027-01-13T08:00 with Dr B; rue Haute"}},
    };
    for (const auto &c : cases) {
        const ImportRead read = readCsvRota(QString::fromUtf8(c.text));
        EXPECT_EQ(readLines(read), c.periods) << c.what;
        EXPECT_EQ(refusedLines(read.refused), QStringList()) << c.what;
    }
}

TEST(CsvRota, NamesTheLineOfEachMalformedPeriodAndReadsTheOthers)
{
    const ImportRead read = readCsvRota("start;end;note\n"
                                        "12-01-2027 19:00;13-01-2027 08:00;one\n"
                                        "32-01-2027 19:00;01-02-2027 08:00;two\n"
                                        "20-01-2027 19:00\n"
                                        ";21-01-2027 08:00;four\n"
                                        "23-01-2027 12:00;25-01-2027 8h;five\n"
                                        "03-02-2027 19:00;04-02-2027 08:00;six\n");
    EXPECT_EQ(readLines(read), QStringList({"2 2027-01-12T19:00 2027-01-13T08:00 one",
                                            "7 2027-02-03T19:00 2027-02-04T08:00 six"}));
    EXPECT_EQ(refusedLines(read.refused),
              QStringList({"line 3: \"32-01-2027 19:00\" is not a date and time (dd-MM-yyyy HH:MM or "
                           "YYYY-MM-DDTHH:MM)",
                           "line 4: a start and an end are needed (start;end;note)",
                           "line 5: a start and an end are needed (start;end;note)",
                           "line 6: \"25-01-2027 8h\" is not a date and time (dd-MM-yyyy HH:MM or "
                           "YYYY-MM-DDTHH:MM)"}));
}

TEST(CsvRota, AFirstLineWithDigitsIsAPeriodNotAHeader)
{
    // The first line holds digits, so it is read as a period rather than skipped as a header. Its
    // dates without a time are then refused.
    const ImportRead read = readCsvRota("12-01-2027;13-01-2027;one\n");
    EXPECT_TRUE(read.periods.isEmpty());
    EXPECT_EQ(refusedLines(read.refused),
              QStringList(
                  {"line 1: \"12-01-2027\" is not a date and time (dd-MM-yyyy HH:MM or YYYY-MM-DDTHH:MM)"}));
}

TEST(RotaImport, AddsOnlyWhatTheRotaAndTheFileAllowAndNothingBeforeItIsApplied)
{
    DutyRota rota;
    ASSERT_TRUE(rota.add(period("2027-01-12T19:00", "2027-01-13T08:00", "held")));
    const DutyRota before = rota;
    const ImportRead read = readCsvRota("2027-01-12T19:00,2027-01-13T08:00,same times\n" // 1: in the rota
                                        "2027-01-13T07:00,2027-01-13T09:00,clash\n"   // 2: overlaps the rota
                                        "2027-01-20T19:00,2027-01-21T08:00,new\n"     // 3
                                        "2027-01-21T07:00,2027-01-21T10:00,clash 3\n" // 4: overlaps line 3
                                        "2027-01-30T19:00,2027-01-30T08:00,backwards\n" // 5
                                        "2027-01-20T19:00,2027-01-21T08:00,again\n"     // 6: line 3 twice
                                        "nonsense\n"                                    // 7
                                        "2027-01-21T08:00,2027-01-21T09:00,after 3\n"); // 8
    // planImport leaves the rota as it was, which the comparison with before checks.
    const ImportPlan plan = planImport(rota, read);
    EXPECT_EQ(rota, before);
    // Wraps each list in an ImportRead with no refusals, so readLines can format it.
    EXPECT_EQ(readLines({plan.added, {}}), QStringList({"3 2027-01-20T19:00 2027-01-21T08:00 new",
                                                        "8 2027-01-21T08:00 2027-01-21T09:00 after 3"}));
    EXPECT_EQ(readLines({plan.present, {}}), QStringList({"1 2027-01-12T19:00 2027-01-13T08:00 same times"}));
    EXPECT_EQ(refusedLines(plan.refused),
              QStringList({"line 2: it overlaps the period 2027-01-12T19:00 to 2027-01-13T08:00 of the rota",
                           "line 4: it overlaps the period 2027-01-20T19:00 to 2027-01-21T08:00 of line 3",
                           "line 5: it does not end after it starts",
                           "line 7: a start and an end are needed (start;end;note)"}));
    EXPECT_TRUE(plan.refusedAny());

    // Only now does the rota change. It gains the two added periods, and periods() lists the three
    // notes in start order here.
    applyImport(rota, plan);
    QStringList held;
    for (const DutyPeriod &p : rota.periods())
        held.append(p.note);
    EXPECT_EQ(held, QStringList({"held", "new", "after 3"}));
}

TEST(ImportFile, ChoosesTheReaderByNameOrContent)
{
    QTemporaryDir dir;
    const QString calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20270112T190000\r\n"
                             "DTEND:20270113T080000\r\nSUMMARY:night\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const QString csv = "12-01-2027 19:00;13-01-2027 08:00;night\n";
    const struct {
        const char *name;
        QString content;
    } files[] = {{"rota.ics", calendar}, {"rota.txt", calendar}, {"rota.csv", csv}};
    for (const auto &f : files) {
        const QString path = dir.filePath(f.name);
        testsupport::writeBytes(path, f.content.toUtf8());
        const Result<ImportRead> file =
            readImportFile(path, QTimeZone("Europe/Paris"), at("2027-01-01T00:00"));
        ASSERT_TRUE(file) << f.name << file.error().message.toStdString();
        EXPECT_EQ(readLines(*file), QStringList({(f.content == csv ? "1" : "3") +
                                                 QString(" 2027-01-12T19:00 2027-01-13T08:00 night")}))
            << f.name;
    }
    // Windows-1252, as older spreadsheets save.
    testsupport::writeBytes(dir.filePath("latin.csv"), "12-01-2027 19:00;13-01-2027 08:00;Ren\xE9\n");
    // The lone byte E9 is not valid UTF-8, and the note is expected back as René, read as
    // Windows-1252.
    EXPECT_EQ(
        readImportFile(dir.filePath("latin.csv"), QTimeZone::utc(), WallTime())->periods.value(0).period.note,
        QString::fromUtf8("René"));
    // A missing file gives an error rather than an empty read. Its message is the path followed by
    // ": no such file".
    EXPECT_EQ(readImportFile(dir.filePath("none.csv"), QTimeZone::utc(), WallTime()).error().message,
              dir.filePath("none.csv") + ": no such file");
}

} // namespace
