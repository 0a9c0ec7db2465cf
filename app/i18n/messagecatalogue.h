#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <span>

// Every message text that code shows (message boxes, status lines, the names
// of history records, captions set at run time), by name. A new message is a
// new name here and its line in the catalogue of messagecatalogue.cpp, in the
// same order (checked when it is compiled); the translation check then asks
// every language file for its key.
enum class MessageId {
    // Section `Message`
    NoFile,
    Sending,
    NoAnswer,
    AnswerError,
    SetError,
    SendingOk,
    PortSetError,
    PortOpenError,
    TextTooLong,
    ClockSet,
    ReadFaq,
    DeleteAll,
    SystemTitle,
    TypeText,
    CheckSerial,
    SelectFunction,
    TitleA,
    TitleB,
    TitleC,
    TitleD,
    SaveHint,
    SendHint,
    YesNo,
    StartPreview,
    StopPreview,
    RandomEnableTip,
    RandomEnableLine1,
    RandomEnableLine2,
    RandomEnableLine3,
    RandomEnableLine4,
    // Section `NewMessage`
    NormalProgramName,
    SpecialProgramName,
    AskSave,
    HistoryTime,
    HistoryName,
    AskTimeClose,
    DeleteHistory,
    SendCancelled,
    SendRunning,
    NoCrossKnown,
    ProgramNotSent,
    SettingsNotSaved,
    CrossModel,
    CrossNotSerial,
    CrossNotFileName,
    CrossKnownAlready,
    CrossNotWritten,
    CrossRemoveAsk,
    CrossNotRemoved,
    CrossTicksNotSaved,
    RotateAsk,
    HistoryRecordUnreadable,
    HistoryRecordGone,
    HistoryNotOpened,
    HistoryNotRead,
    HistoryNotDeleted,
    HistoryNotRestored,
    HistoryUnknownKind,
    HistoryNoBrightness,
    HistoryHoursDamaged,
    HistoryNoCopy,
    HistoryBrightnessNotStored,
    HistoryFileNotOpened,
    HelpPictureMissing,
    FaqNoLanguage,
    FaqMissing,
    FaqNoViewer,
};

// The sections of a language file that hold message texts.
enum class MessageSection {
    Message,
    NewMessage,
};

// Whether the text dump ("example.ini") writes a message's current text.
enum class MessageDump {
    Written,
    Skipped,
};

// One message: its key in the language file (compared without regard to
// case), its section, and the text shown while no language has given one.
// Most built-in texts are empty: those messages are the language files' alone.
struct MessageDefinition {
    MessageId id;
    MessageSection section;
    QStringView key;
    QStringView builtIn;
    MessageDump dump;
};

// Every message, in the order of MessageId: section `Message` first, then
// `NewMessage`, each in the order the language files list them.
std::span<const MessageDefinition> messageCatalogue();
const MessageDefinition &messageDefinition(MessageId message);

QString messageKey(MessageId message);
QString builtInMessageText(MessageId message);
QString messageSectionName(MessageSection section);

// The animation chooser explains random mode in a first line
// (RandomEnableTip) and up to four more, numbered from 1.
constexpr int RandomEnableLines = 4;
MessageId randomEnableLine(int line);

// The text shown for a message: the language's, once one has given it.
using MessageTextLookup = std::function<QString(MessageId message)>;
