#pragma once

#include "app/i18n/messagecatalogue.h"
#include "program/programmodel.h"
#include "render/textrender.h"

#include <QObject>

#include <functional>

class EditorPanel;
class PreviewDriver;
class ProgramArea;
class ScheduleHolder;
class QWidget;

// The program editing of the main window: carries out what the program area
// and the editor panel report, on the model, the two widgets and the
// preview. Selecting an item loads the editor and plays it; OK commits the
// pending item; the list buttons delete, move and clear; the preview buttons
// play a whole program; the send buttons are handed on.
class ProgramEditor : public QObject
{
    Q_OBJECT

public:
    // Renders a text item's pictures (every cross model) as the editor's
    // text field changed it.
    using TextRenderer = std::function<TextRenderOutcome(const ProgramItem &item)>;

    struct Parts {
        ProgramModel &programs;
        ProgramArea &area;
        EditorPanel &panel;
        PreviewDriver &preview;
        // Shows the brightness of the program an item was committed to.
        ScheduleHolder &schedules;
    };

    ProgramEditor(Parts parts, TextRenderer renderText, MessageTextLookup messages, QWidget *dialogParent);

    // A click on entry `row` of a program's list: the pending item goes, the
    // editor shows the item and the preview plays it.
    void selectItem(Program program, int row);
    void commitPending();
    void deleteSelected(Program program);
    enum class Move { Up, Down };
    void moveSelected(Program program, Move move);
    // Asks, then empties the program and creates an animation item.
    void clearAll(Program program);
    // Clears `program` as a start does: the lists, OK and the program area.
    void clearProgram(Program program);
    void togglePreview(Program program);
    bool isPreviewRunning(Program program) const { return m_previewRunning == program; }

    // A program file was read into `program`, or the animation chooser
    // appended animations (the last at `lastIndex`).
    void programRead(Program program);
    void animationsAppended(Program program, int lastIndex);
    // The button a question offers first.
    enum class DefaultAnswer { Yes, No };
    // Asks a yes/no question with the editor's title; true for Yes.
    bool ask(MessageId question, DefaultAnswer defaultAnswer) const;

signals:
    // A send button: the program is to be sent to the crosses.
    void sendRequested(Program program);
    // Pictures of a text item that could not be written.
    void statusMessage(const QString &text);

private:
    void initConnections();
    void discardPending();
    void playItem(Program program, int index);
    void renderText(Program program, int index);
    void copyDateWindow(int from, int to);
    void followNextItem(Program program, int index);
    void stopFullPreview();

    ProgramModel &m_programs;
    ProgramArea &m_area;
    EditorPanel &m_panel;
    PreviewDriver &m_preview;
    ScheduleHolder &m_schedules;
    TextRenderer m_renderText;
    MessageTextLookup m_messages;
    QWidget *m_dialogParent;
    Program m_previewRunning = Program::None;
};
