#pragma once

#include <QString>

// Texts that other programs (the pharmacy's history tool, a shortcut) send to
// the running editor to have it show the send history.
struct TextCommand {
    enum class Kind {
        ProgramShow,    // "ProgramShow": the history's current-program action
        CurrentProgram, // "CurrenShow<n>": n = 0 normal, 1 special, other numbers only show
        HistoryShow,    // contains "HistoryShow": show the history and bring it to front
        Ignored,
    };
    Kind kind = Kind::Ignored;
    int number = -1; // for CurrentProgram
};

// "ProgramShow" must match exactly. Otherwise a text containing "CurrenShow"
// has every occurrence removed and the rest converted to a number (-1 when it
// does not convert, which is then ignored). Otherwise a text containing
// "HistoryShow" shows the history. Anything else is ignored.
TextCommand parseTextCommand(const QString &text);

// What a text command may do in the editor.
class TextCommandTarget
{
public:
    virtual ~TextCommandTarget() = default;
    virtual bool isHistoryShowing() const = 0;
    virtual void showHistory() = 0;
    virtual void bringHistoryToFront() = 0;
    virtual void historyCurrentProgram() = 0;
    virtual void historyCurrentNormalProgram() = 0;
    virtual void historyCurrentSpecialProgram() = 0;
};

void performTextCommand(const TextCommand &command, TextCommandTarget &target);
