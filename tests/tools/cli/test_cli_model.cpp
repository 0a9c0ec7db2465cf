/*
 * Checks the model command, which prints one line per serial number given: the serial, then the
 * serial, prefix and data it maps to. Any argument that is not a serial refuses the whole call
 * with status 2 and no output, even when a valid serial comes before it.
 */
#include "tests/support/clirun.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(CliModel, OneLinePerSerialNumber)
{
    const CliRun run =
        runCli({"model", "AL012-0001", "SL010-0002", "RT110-0003", "HT210-0001", "GB210-0005", "ZZ010-0001"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // An unknown prefix like ZZ is still printed, and GB210 keeps its own serial while showing
    // _LD0.bmp.
    EXPECT_EQ(run.out, "AL012-0001 LD012-0001 LD0 2 96 _LD0.bmp\n"
                       "SL010-0002 GB010-0002 GB0 1 96 _GB0.bmp\n"
                       "RT110-0003 LD110-0003 LD1 2 96 _LD1.bmp\n"
                       "HT210-0001 HD210-0001 HD2 2 216 _HD2.bmp\n"
                       "GB210-0005 GB210-0005 GB2 2 96 _LD0.bmp\n"
                       "ZZ010-0001 ZZ010-0001 ZZ0 3 96 _ZZ0.bmp\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliModel, WithoutSerialNumbersIsAUsageError)
{
    const CliRun run = runCli({"model"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, usageError("model", "give one or more serial numbers"));

    // An option the command does not know is a usage error too.
    EXPECT_EQ(runCli({"model", "--colour", "LD010-0006"}).status, 2);

    // What is not a serial number is refused, not described.
    for (const QString &text : {QString("LD010 0006"), QString("LD010-000"),
                                QString::fromUtf8("LD010-00\u00E96"), QString("LD010-00066"), QString()}) {
        // A space, nine characters, a non-ASCII letter, eleven characters and an empty argument,
        // each after a valid serial.
        const CliRun refused = runCli({"model", "LD010-0006", text});
        EXPECT_EQ(refused.status, 2) << text.toStdString();
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, usageError("model", "not a serial number: \"" + text +
                                                       "\" (10 printable characters without a space, such as "
                                                       "LD010-0006)"));
    }
}

} // namespace
