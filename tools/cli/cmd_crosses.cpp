/*
 * Lists, adds and removes the known crosses of the home folder; the command's last word chooses
 * the action. The list merges the cross files by serial number and prints serial, model code,
 * class number, and 1 or 0 for ticked. Add and remove take exactly one serial number and turn each
 * refusal into a line that names the serial and, where a file is at fault, the Regedit folder.
 */
#include "link/knowncrosses.h"
#include "tools/cli/commands.h"

#include <QDir>

#include <map>

namespace {

// A cross is ticked when one of its files says so.
int runList(CliContext &context)
{
    std::map<QString, bool> ticked; // sorted by serial number, as the window lists them
    for (const KnownCross &cross : KnownCrosses(context.home))
        ticked[cross.serial] = ticked[cross.serial] || readUsing(cross);
    for (const auto &[serial, isTicked] : ticked) {
        const CrossDescription cross = describeCross(serial);
        // The cross class is printed as its number.
        context.out << serial << '\t' << cross.modelCode << '\t' << static_cast<int>(cross.crossClass) << '\t'
                    << (isTicked ? 1 : 0) << '\n';
    }
    return CliOk;
}

QString folderOf(const CliContext &context)
{
    // The Regedit folder, written with the platform's separators for use in error messages.
    return QDir::toNativeSeparators(context.home.file(QStringLiteral("Regedit")));
}

QString addRefusalText(CrossAddRefusal refusal, const QString &serial, const QString &folder)
{
    switch (refusal) {
    case CrossAddRefusal::NotASerialNumber:
        return QStringLiteral("not a serial number: \"%1\" (10 printable characters without a space, such as "
                              "LD010-0006)")
            .arg(serial);
    case CrossAddRefusal::NotAFileName:
        return QStringLiteral("\"%1\" cannot name the cross's file: a serial number holds neither / nor \\")
            .arg(serial);
    case CrossAddRefusal::AlreadyKnown:
        return QStringLiteral("%1 is known already").arg(serial);
    case CrossAddRefusal::NotWritten:
        return QStringLiteral("the file of %1 cannot be written in %2").arg(serial, folder);
    }
    // Reached only with a value outside the listed refusals, which gives an empty reason.
    return QString();
}

int runAdd(CliContext &context, const QString &serial)
{
    const Result<KnownCross, CrossAddRefusal> added = addKnownCross(context.home, serial);
    if (!added)
        return context.fail(addRefusalText(added.error(), serial, folderOf(context)));
    return CliOk;
}

int runRemove(CliContext &context, const QString &serial)
{
    const Result<void, CrossRemoveRefusal> removed = removeKnownCross(context.home, serial);
    if (removed)
        return CliOk;
    switch (removed.error()) {
    case CrossRemoveRefusal::NotKnown:
        return context.fail(QStringLiteral("%1 is not a known cross").arg(serial));
    case CrossRemoveRefusal::NotRemoved:
        return context.fail(
            QStringLiteral("the file of %1 cannot be deleted from %2").arg(serial, folderOf(context)));
    }
    // Reached only with a refusal that is not listed above; it fails without printing a reason.
    return CliFailed;
}

} // namespace

int runCrosses(CliContext &context, const CliArguments &arguments)
{
    const QString action = arguments.lastWord();
    if (action == QLatin1String("list"))
        return runList(context);
    // Every action other than list needs exactly one serial number, and any action that is not add
    // is treated as remove.
    if (arguments.positional().size() != 1)
        return context.usage(QStringLiteral("give one serial number"));
    const QString serial = arguments.positional().constFirst();
    return action == QLatin1String("add") ? runAdd(context, serial) : runRemove(context, serial);
}
