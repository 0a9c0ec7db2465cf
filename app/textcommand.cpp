/*
 * Parses texts from other programs into TextCommand values, then acts on them through a
 * TextCommandTarget that the editor supplies.
 */
#include "app/textcommand.h"

#include "app/settings/inivalues.h"

namespace {
const QString kProgramShow = QStringLiteral("ProgramShow");
const QString kCurrentShow = QStringLiteral("CurrenShow");
const QString kHistoryShow = QStringLiteral("HistoryShow");
} // namespace

TextCommand parseTextCommand(const QString &text)
{
    if (text == kProgramShow)
        return {TextCommand::Kind::ProgramShow};
    // The checks run in order, so a text holding both CurrenShow and HistoryShow counts as
    // CurrentProgram. For example, "CurrenShow1" leaves "1", which gives number 1; "CurrenShowx"
    // gives -1 and is Ignored.
    if (text.contains(kCurrentShow)) {
        QString rest = text;
        rest.remove(kCurrentShow);
        const int number = parseIniInteger(rest).value_or(-1);
        if (number == -1)
            return {TextCommand::Kind::Ignored};
        return {TextCommand::Kind::CurrentProgram, number};
    }
    if (text.contains(kHistoryShow))
        return {TextCommand::Kind::HistoryShow};
    return {};
}

void performTextCommand(const TextCommand &command, TextCommandTarget &target)
{
    // Opens the history only when it is not open already; every command except Ignored does this
    // first.
    const auto showHistory = [&] {
        if (!target.isHistoryShowing())
            target.showHistory();
    };
    switch (command.kind) {
    case TextCommand::Kind::ProgramShow:
        showHistory();
        target.historyCurrentProgram();
        return;
    case TextCommand::Kind::CurrentProgram:
        showHistory();
        // Any number other than 0 or 1 only shows the history.
        if (command.number == 0)
            target.historyCurrentNormalProgram();
        else if (command.number == 1)
            target.historyCurrentSpecialProgram();
        return;
    case TextCommand::Kind::HistoryShow:
        showHistory();
        target.bringHistoryToFront();
        return;
    case TextCommand::Kind::Ignored:
        return;
    }
}
