#pragma once

#include "app/i18n/messagecatalogue.h"
#include "program/programmodel.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ProgramArea;
}
class QListWidget;
class QListWidgetItem;
class QKeyEvent;
class QPushButton;

// The program area of the main window: the normal program's list
// (`listview2`) with its delete, up, down and clear buttons and its preview
// and send buttons, and the same for the special (on-duty) program
// (`ListView3`). It shows the committed items of the model's programs and
// reports what the user asks for; the main window's program editor carries
// it out. Only the check boxes are bound directly: a normal item's check box
// is its check state in the model, a special item's always stays checked.
class ProgramArea : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramArea(QWidget *parent = nullptr);
    ~ProgramArea() override;

    void setPrograms(ProgramModel *programs) { m_programs = programs; }
    void setMessages(MessageTextLookup messages);

    // Shows the committed items of `program` again and selects `row` (none
    // when it is outside them). Selecting this way runs no action.
    void showProgram(Program program, int row);
    void showProgram(Program program) { showProgram(program, selectedRow(program)); }
    // The caption of entry `row` again (its date prefix changed).
    void refreshCaption(Program program, int row);
    // The selected entry of a program's list; -1 without one.
    int selectedRow(Program program) const;
    QListWidget *list(Program program) const;

    // Both programs' controls (list, list buttons, preview and send buttons)
    // to `enabled`.
    void setEnableALL(bool enabled);
    // The normal program's controls to `enabled`, the special program's to
    // the opposite.
    void setEnableof(bool enabled);
    // The preview and send buttons of `program` enabled, the other program's
    // disabled.
    void enableProgramButtons(Program program);

    // The preview button of `program` offers to stop the preview while it runs.
    void setPreviewRunning(Program program, bool running);

    // The Ctrl-click copy of date windows in the normal program's list: the
    // entry selected when Ctrl went down is the source.
    bool isCtrlPressed() const { return m_ctrlPress; }
    int ctrlIndex() const { return m_ctrlIndex; }

signals:
    // A click on an entry, or a key in the list that moved to one.
    void itemSelected(Program program, int row);
    void deleteClicked(Program program);
    void moveUpClicked(Program program);
    void moveDownClicked(Program program);
    void clearClicked(Program program);
    void previewClicked(Program program);
    void sendClicked(Program program);
    // The user changed the check box of a normal item (already in the model).
    void checkBoxClicked(int row);
    // Ctrl held while an entry was selected, then a press on entry `to`.
    void dateWindowCopyRequested(int from, int to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initConnections();
    void connectProgram(Program program);
    void onCurrentRowChanged(Program program, int row);
    void onItemChanged(Program program, QListWidgetItem *item);
    bool filterNormalListKey(const QEvent *event);
    void selectByKey(Program program, const QKeyEvent *key);
    void filterViewportPress(Program program, const QEvent *event);
    QList<QWidget *> controlsOf(Program program) const;
    QPushButton *previewButton(Program program) const;
    QPushButton *sendButton(Program program) const;

    std::unique_ptr<Ui::ProgramArea> m_ui;
    ProgramModel *m_programs = nullptr;
    MessageTextLookup m_messages = builtInMessageText;
    bool m_updating = false;          // the lists are being filled or selected by the program
    bool m_pressInProgress = false;   // a mouse press is selecting an entry
    bool m_keyMovedSelection = false; // the key being pressed selected an entry already
    bool m_ctrlPress = false;
    int m_ctrlIndex = -1;
};
