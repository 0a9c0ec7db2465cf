/*
 * Keeps the one table of message definitions, indexed by MessageId, and the small readers built on
 * it. The table is a constexpr array checked at compile time, so messageDefinition() can pick an
 * entry by the id's number without a search. messageKey(), builtInMessageText() and
 * messageSectionName() turn its views and enums into QStrings for the message table, the text dump
 * and the translation check. Only the nine messages from NoFile to TextTooLong are marked Written,
 * so only they reach the dump; every other entry is Skipped.
 */
#include "app/i18n/messagecatalogue.h"

#include <array>

namespace {

using enum MessageId;
using enum MessageSection;
using enum MessageDump;

// The one place each key is spelled. The dump writes the texts the first
// language files were made from; the other built-in texts stand in for a
// language that lacks the key, so that no question, button, history record
// or refusal is ever left without words.
constexpr std::array Catalogue = {
    MessageDefinition{NoFile, Message, u"nofile", u"", Written},
    MessageDefinition{Sending, Message, u"Sending", u"", Written},
    MessageDefinition{NoAnswer, Message, u"NoAnswer", u"", Written},
    MessageDefinition{AnswerError, Message, u"AnswerError", u"", Written},
    MessageDefinition{SetError, Message, u"SetError", u"", Written},
    MessageDefinition{SendingOk, Message, u"SendingOk", u"", Written},
    MessageDefinition{PortSetError, Message, u"portSetError", u"", Written},
    MessageDefinition{PortOpenError, Message, u"portopenError", u"", Written},
    MessageDefinition{TextTooLong, Message, u"strlenError", u"", Written},
    MessageDefinition{ClockSet, Message, u"settimeok", u"", Skipped},
    MessageDefinition{ReadFaq, Message, u"ReadFAQ", u"", Skipped},
    MessageDefinition{DeleteAll, Message, u"DeleteALL", u"Delete every item of this program?", Skipped},
    MessageDefinition{SystemTitle, Message, u"SystemMSG", u"Veltrano", Skipped},
    MessageDefinition{TypeText, Message, u"Typetext", u"Type your text here:", Skipped},
    MessageDefinition{CheckSerial, Message, u"checkserial", u"", Skipped},
    MessageDefinition{SelectFunction, Message, u"selectAfun", u"", Skipped},
    MessageDefinition{TitleA, Message, u"Title_a", u"", Skipped},
    MessageDefinition{TitleB, Message, u"Title_b", u"", Skipped},
    MessageDefinition{TitleC, Message, u"Title_c", u"", Skipped},
    MessageDefinition{TitleD, Message, u"Title_d", u"", Skipped},
    MessageDefinition{SaveHint, Message, u"Savehint", u"", Skipped},
    MessageDefinition{SendHint, Message, u"Sendhint", u"", Skipped},
    MessageDefinition{YesNo, Message, u"YES_NO", u"YES NO", Skipped},
    MessageDefinition{StartPreview, Message, u"StartPreview", u"Preview", Skipped},
    MessageDefinition{StopPreview, Message, u"StopPreview", u"Stop", Skipped},
    MessageDefinition{RandomEnableTip, Message, u"RandomEnable_Tip", u"", Skipped},
    MessageDefinition{RandomEnableLine1, Message, u"RandomEnable_C1", u"", Skipped},
    MessageDefinition{RandomEnableLine2, Message, u"RandomEnable_C2", u"", Skipped},
    MessageDefinition{RandomEnableLine3, Message, u"RandomEnable_C3", u"", Skipped},
    MessageDefinition{RandomEnableLine4, Message, u"RandomEnable_C4", u"", Skipped},

    MessageDefinition{NormalProgramName, NewMessage, u"ProgramName", u"Normal program", Skipped},
    MessageDefinition{SpecialProgramName, NewMessage, u"ProgramCName", u"Special program", Skipped},
    MessageDefinition{AskSave, NewMessage, u"AskSavetext",
                      u"Do you want to save the current program before starting a new one?", Skipped},
    MessageDefinition{HistoryTime, NewMessage, u"HISTORYTIME", u"Date", Skipped},
    MessageDefinition{HistoryName, NewMessage, u"HISTORYNAME", u"Send", Skipped},
    MessageDefinition{AskTimeClose, NewMessage, u"AskTimeClose", u"", Skipped},
    MessageDefinition{
        DeleteHistory, NewMessage, u"DeleteHistory",
        u"Delete every record of the send history and the program copies? This cannot be undone.", Skipped},
    MessageDefinition{SendCancelled, NewMessage, u"SendCancelled", u"", Skipped},
    MessageDefinition{SendRunning, NewMessage, u"SendRunning",
                      u"A send is running: wait for its end, or cancel it, before starting another.",
                      Skipped},
    MessageDefinition{
        NoCrossKnown, NewMessage, u"NoCrossKnown",
        u"No cross is known: the folder %1 holds no cross's file, so there is nothing to send to.", Skipped},
    MessageDefinition{ProgramNotSent, NewMessage, u"ProgramNotSent",
                      u"The program cannot be sent: %1. Nothing was sent.", Skipped},
    // %1 the settings file, %2 the system's reason.
    MessageDefinition{SettingsNotSaved, NewMessage, u"SettingsNotSaved",
                      u"The settings could not be saved in %1: %2", Skipped},
    // The known crosses: %1 a serial number, %2 the folder of the crosses' files.
    MessageDefinition{CrossModel, NewMessage, u"CrossModel", u"Model code %1, class %2", Skipped},
    MessageDefinition{CrossNotSerial, NewMessage, u"CrossNotSerial",
                      u"%1 is not a serial number: ten printable characters without a space, such as "
                      u"LD010-0006.",
                      Skipped},
    MessageDefinition{CrossNotFileName, NewMessage, u"CrossNotFileName",
                      u"%1 cannot name the cross's file: a serial number holds neither / nor \\.", Skipped},
    MessageDefinition{CrossKnownAlready, NewMessage, u"CrossKnownAlready", u"%1 is known already.", Skipped},
    MessageDefinition{CrossNotWritten, NewMessage, u"CrossNotWritten",
                      u"The file of the cross %1 could not be written in %2.", Skipped},
    MessageDefinition{CrossRemoveAsk, NewMessage, u"CrossRemoveAsk",
                      u"Forget the cross %1? Its file is deleted from %2.", Skipped},
    MessageDefinition{CrossNotRemoved, NewMessage, u"CrossNotRemoved",
                      u"The file of the cross %1 could not be deleted from %2.", Skipped},
    // %1 the files, one after the other.
    MessageDefinition{CrossTicksNotSaved, NewMessage, u"CrossTicksNotSaved",
                      u"The crosses chosen now could not be remembered for next time: these files cannot be "
                      u"written: %1",
                      Skipped},
    // The port window's rotation, asked before it is sent.
    MessageDefinition{RotateAsk, NewMessage, u"RotateAsk", u"Are you sure you want to rotate?", Skipped},
    // The send history: %1 a record (its number, or its time for a restore), %2 why.
    MessageDefinition{HistoryRecordUnreadable, NewMessage, u"HistoryRecordUnreadable",
                      u"The record %1 cannot be read: %2", Skipped},
    MessageDefinition{HistoryRecordGone, NewMessage, u"HistoryRecordGone",
                      u"it is not in the history any more", Skipped},
    MessageDefinition{HistoryNotOpened, NewMessage, u"HistoryNotOpened",
                      u"The send history cannot be opened: %1", Skipped},
    MessageDefinition{HistoryNotRead, NewMessage, u"HistoryNotRead", u"The send history cannot be read: %1",
                      Skipped},
    MessageDefinition{HistoryNotDeleted, NewMessage, u"HistoryNotDeleted",
                      u"The history was not deleted entirely: %1", Skipped},
    MessageDefinition{HistoryNotRestored, NewMessage, u"HistoryNotRestored",
                      u"The record of %1 cannot be restored: %2.", Skipped},
    MessageDefinition{HistoryUnknownKind, NewMessage, u"HistoryUnknownKind", u"its kind \"%1\" is unknown",
                      Skipped},
    MessageDefinition{HistoryNoBrightness, NewMessage, u"HistoryNoBrightness", u"it holds no brightness",
                      Skipped},
    MessageDefinition{HistoryHoursDamaged, NewMessage, u"HistoryHoursDamaged",
                      u"its opening hours are damaged", Skipped},
    MessageDefinition{HistoryNoCopy, NewMessage, u"HistoryNoCopy", u"it has no program copy", Skipped},
    MessageDefinition{HistoryBrightnessNotStored, NewMessage, u"HistoryBrightnessNotStored",
                      u"its brightness could not be stored in %1", Skipped},
    MessageDefinition{HistoryFileNotOpened, NewMessage, u"HistoryFileNotOpened",
                      u"The send history %1 cannot be opened: %2", Skipped},
    // %1 the picture or document, with its folder; the FAQ's language for FaqNoLanguage.
    MessageDefinition{HelpPictureMissing, NewMessage, u"HelpPictureMissing",
                      u"The help picture %1 cannot be found or read.", Skipped},
    MessageDefinition{FaqNoLanguage, NewMessage, u"FaqNoLanguage",
                      u"There is no FAQ document for the language %1. The FAQ exists in French, English, "
                      u"Dutch and Italian: choose one of these languages to read it.",
                      Skipped},
    MessageDefinition{FaqMissing, NewMessage, u"FaqMissing",
                      u"The FAQ document %1 is missing. Reinstall the application to restore it.", Skipped},
    MessageDefinition{
        FaqNoViewer, NewMessage, u"FaqNoViewer",
        u"The FAQ document %1 could not be opened. Install a PDF viewer, or open the file yourself.",
        Skipped},
};

// messageDefinition() indexes the table by the name's value.
constexpr bool inOrderOfTheNames()
{
    // MessageId gives its names no values of its own, so they count up from 0. An entry matches
    // its position only if the table lists every name once, in enum order, with no gap. Swapping
    // ClockSet and ReadFaq, for instance, would put id 10 at index 9 and return false here.
    for (std::size_t index = 0; index < Catalogue.size(); ++index) {
        if (static_cast<std::size_t>(Catalogue[index].id) != index)
            return false;
    }
    // Reached only when every position holds its own id.
    return true;
}
// The compiler evaluates this check, so a table out of order stops the build instead of showing
// the wrong text for a message at run time.
static_assert(inOrderOfTheNames(), "the catalogue lists every message once, in the order of MessageId");
// Together with the order check, this fixes the size: positions 0 to FaqNoViewer hold their own
// ids and nothing follows, so the table has exactly FaqNoViewer + 1 entries. An entry appended
// after FaqNoViewer fails the build until this check names the new last id.
static_assert(Catalogue.back().id == FaqNoViewer, "a name added to MessageId gets its line here");

} // namespace

std::span<const MessageDefinition> messageCatalogue()
{
    // The array has static storage, so the span stays valid for the whole run. Callers walk it in
    // enum order, section Message first.
    return Catalogue;
}

const MessageDefinition &messageDefinition(MessageId message)
{
    // The id's number is its position, which the checks above guarantee: SystemTitle is 12, and
    // Catalogue[12] holds the key SystemMSG.
    const auto index = static_cast<std::size_t>(message);
    // A value outside the enum's names has no entry. This check runs only in builds where Q_ASSERT
    // is active, so callers must pass a named id.
    Q_ASSERT(index < Catalogue.size());
    return Catalogue[index];
}

QString messageKey(MessageId message)
{
    // The key keeps the table's spelling; MessageTable and the translation check fold its case
    // themselves before comparing.
    return messageDefinition(message).key.toString();
}

QString builtInMessageText(MessageId message)
{
    // Empty for most messages. YesNo gives "YES NO" and StartPreview gives "Preview", which is
    // what MessageTable::text() falls back to when no language gave a text.
    return messageDefinition(message).builtIn.toString();
}

QString messageSectionName(MessageSection section)
{
    // The names returned are used to read a section from the language file and to head it in the
    // text dump.
    switch (section) {
    case MessageSection::Message:
        return QStringLiteral("Message");
    case MessageSection::NewMessage:
        return QStringLiteral("NewMessage");
    }
    // Reached only for a value outside the two enumerators, which then gets an empty name.
    return {};
}

// Callers keep line within 1 to RandomEnableLines; the value is not checked here.
MessageId randomEnableLine(int line)
{
    // This holds because the four line names are declared one after another: RandomEnableLine1 is
    // 26 and RandomEnableLine4 is 29, and 29 - 26 + 1 = 4. Inserting a name between them would
    // make the count 5 and break the build here.
    static_assert(static_cast<int>(RandomEnableLine4) - static_cast<int>(RandomEnableLine1) + 1 ==
                  RandomEnableLines);
    return static_cast<MessageId>(static_cast<int>(RandomEnableLine1) + line - 1);
}
