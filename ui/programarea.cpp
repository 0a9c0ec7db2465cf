/*
 * Shows the model's two program lists and turns list and button activity into signals for the main
 * window. One routine wires each program's list and buttons, capturing the program in every
 * connection, so the same slots serve both lists. A selection reaches itemSelected by one of three
 * routes: a mouse press (itemPressed), a key that moves the current row, or the release of a key
 * that did not; m_pressInProgress and m_keyMovedSelection keep one selection from being reported
 * twice. Event filters on both lists and their viewports also track Ctrl for the date-window copy.
 */
#include "ui/programarea.h"
#include "ui_programarea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

namespace {

constexpr std::array<Program, 2> BothPrograms = {Program::Normal, Program::Special};

} // namespace

ProgramArea::ProgramArea(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ProgramArea>())
{
    m_ui->setupUi(this);
    initConnections();
    // The preview buttons start with their not-running text, taken from the built-in lookup until
    // setMessages replaces it.
    setPreviewRunning(Program::Normal, false);
    setPreviewRunning(Program::Special, false);
}

ProgramArea::~ProgramArea() = default;

void ProgramArea::initConnections()
{
    for (const Program program : BothPrograms)
        connectProgram(program);
    // Key events reach the list itself and mouse presses reach its viewport, so both are filtered;
    // eventFilter tells them apart by the watched object.
    m_ui->listview2->installEventFilter(this);
    m_ui->ListView3->installEventFilter(this);
    m_ui->listview2->viewport()->installEventFilter(this);
    m_ui->ListView3->viewport()->installEventFilter(this);
}

void ProgramArea::connectProgram(Program program)
{
    const bool normal = program == Program::Normal;
    QListWidget *view = list(program);
    connect(view, &QListWidget::currentRowChanged, this,
            [this, program](int row) { onCurrentRowChanged(program, row); });
    // This is the mouse route of selection: filterViewportPress set the flag to hold back this
    // press's row change, and clearing it lets later key moves be reported.
    connect(view, &QListWidget::itemPressed, this, [this, program, view](QListWidgetItem *item) {
        m_pressInProgress = false;
        emit itemSelected(program, view->row(item));
    });
    connect(view, &QListWidget::itemChanged, this,
            [this, program](QListWidgetItem *item) { onItemChanged(program, item); });
    // Makes a slot that emits the given signal for the captured program, so each button needs only
    // one connect.
    const auto emitFor = [this, program](void (ProgramArea::*signal)(Program)) {
        return [this, program, signal] { emit(this->*signal)(program); };
    };
    connect(normal ? m_ui->Button3 : m_ui->cxButton4, &QPushButton::clicked, this,
            emitFor(&ProgramArea::deleteClicked));
    connect(normal ? m_ui->BitBtn1 : m_ui->cxButton3, &QPushButton::clicked, this,
            emitFor(&ProgramArea::moveUpClicked));
    connect(normal ? m_ui->BitBtn2 : m_ui->cxButton2, &QPushButton::clicked, this,
            emitFor(&ProgramArea::moveDownClicked));
    connect(normal ? m_ui->BitBtn3 : m_ui->cxButton1, &QPushButton::clicked, this,
            emitFor(&ProgramArea::clearClicked));
    connect(previewButton(program), &QPushButton::clicked, this, emitFor(&ProgramArea::previewClicked));
    connect(sendButton(program), &QPushButton::clicked, this, emitFor(&ProgramArea::sendClicked));
}

void ProgramArea::setMessages(MessageTextLookup messages)
{
    m_messages = std::move(messages);
}

QListWidget *ProgramArea::list(Program program) const
{
    return program == Program::Special ? m_ui->ListView3 : m_ui->listview2;
}

QPushButton *ProgramArea::previewButton(Program program) const
{
    return program == Program::Special ? m_ui->cxButton6 : m_ui->button16;
}

QPushButton *ProgramArea::sendButton(Program program) const
{
    return program == Program::Special ? m_ui->cxButton5 : m_ui->button6;
}

void ProgramArea::showProgram(Program program, int row)
{
    QListWidget *view = list(program);
    // Signals are blocked and m_updating is set while the list is rebuilt, so neither the new
    // check boxes nor setCurrentRow count as user actions.
    const QSignalBlocker blocker(view);
    m_updating = true;
    view->clear();
    const int count = m_programs ? m_programs->itemCount(program) : 0;
    for (int index = 0; index < count; ++index) {
        auto *item = new QListWidgetItem(m_programs->captionOf(program, index), view);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m_programs->isChecked(program, index) ? Qt::Checked : Qt::Unchecked);
    }
    // A row outside 0..count-1, such as -1 when nothing was selected, leaves nothing selected.
    if (row >= 0 && row < count) {
        view->setCurrentRow(row);
        view->scrollToItem(view->item(row));
    }
    m_updating = false;
}

void ProgramArea::refreshCaption(Program program, int row)
{
    QListWidgetItem *item = list(program)->item(row);
    if (!item || !m_programs)
        return;
    const QSignalBlocker blocker(list(program));
    item->setText(m_programs->captionOf(program, row));
}

int ProgramArea::selectedRow(Program program) const
{
    const QListWidget *view = list(program);
    const QList<QListWidgetItem *> selected = view->selectedItems();
    return selected.isEmpty() ? -1 : view->row(selected.constFirst());
}

QList<QWidget *> ProgramArea::controlsOf(Program program) const
{
    if (program == Program::Special)
        return {m_ui->ListView3, m_ui->cxButton4, m_ui->cxButton3, m_ui->cxButton2,
                m_ui->cxButton1, m_ui->cxButton5, m_ui->cxButton6};
    return {m_ui->listview2, m_ui->Button3,  m_ui->BitBtn1, m_ui->BitBtn2,
            m_ui->BitBtn3,   m_ui->button16, m_ui->button6};
}

void ProgramArea::setEnableALL(bool enabled)
{
    for (const Program program : BothPrograms) {
        for (QWidget *control : controlsOf(program))
            control->setEnabled(enabled);
    }
}

void ProgramArea::setEnableof(bool enabled)
{
    for (QWidget *control : controlsOf(Program::Normal))
        control->setEnabled(enabled);
    // The special program's controls take the opposite state, so only one program's controls are
    // usable at a time.
    for (QWidget *control : controlsOf(Program::Special))
        control->setEnabled(!enabled);
}

void ProgramArea::enableProgramButtons(Program program)
{
    for (const Program each : BothPrograms) {
        previewButton(each)->setEnabled(each == program);
        sendButton(each)->setEnabled(each == program);
    }
}

void ProgramArea::setPreviewRunning(Program program, bool running)
{
    previewButton(program)->setText(m_messages(running ? MessageId::StopPreview : MessageId::StartPreview));
}

// A move by the keys selects at once; a mouse press selects through
// itemPressed, which follows.
void ProgramArea::onCurrentRowChanged(Program program, int row)
{
    // Skipped while the list is refilled, during a mouse press (itemPressed reports that one), and
    // for row -1, which an emptied list reports.
    if (m_updating || m_pressInProgress || row < 0)
        return;
    // Tells selectByKey that this key has already reported its entry.
    m_keyMovedSelection = true;
    emit itemSelected(program, row);
}

void ProgramArea::onItemChanged(Program program, QListWidgetItem *item)
{
    if (m_updating || !m_programs)
        return;
    const int row = list(program)->row(item);
    // A special entry's box is set back to checked with signals blocked, so the reset does not
    // come back here; the model is left untouched.
    if (program == Program::Special) {
        // The on-duty program plays all its items: its boxes stay checked.
        const QSignalBlocker blocker(list(program));
        item->setCheckState(Qt::Checked);
        return;
    }
    const bool checked = item->checkState() == Qt::Checked;
    // Rows past the model's items, and boxes that already match the model, emit nothing.
    if (row >= m_programs->itemCount(program) || m_programs->isChecked(program, row) == checked)
        return;
    m_programs->store(program).setChecked(row, checked);
    emit checkBoxClicked(row);
}

bool ProgramArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->listview2 || watched == m_ui->ListView3) {
        const Program program = watched == m_ui->ListView3 ? Program::Special : Program::Normal;
        if (program == Program::Normal)
            filterNormalListKey(event);
        // A press clears the mark; if it moves the row, onCurrentRowChanged sets it again before
        // the release reaches selectByKey.
        if (event->type() == QEvent::KeyPress)
            m_keyMovedSelection = false;
        else if (event->type() == QEvent::KeyRelease)
            selectByKey(program, static_cast<const QKeyEvent *>(event));
        return false;
    }
    // The other watched objects are the viewports: a press over an entry holds back the row change
    // it causes, and any release ends that.
    if (event->type() == QEvent::MouseButtonPress) {
        filterViewportPress(watched == m_ui->ListView3->viewport() ? Program::Special : Program::Normal,
                            event);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_pressInProgress = false;
    }
    return false;
}

// Any key in a list with entries shows the selected entry, as a click does
// (a key that moved the selection has shown it already).
void ProgramArea::selectByKey(Program program, const QKeyEvent *key)
{
    const int row = selectedRow(program);
    // Example: Up moves from row 3 to 2, onCurrentRowChanged reports 2 and marks the key, so the
    // release reports nothing; a key such as Shift moves nothing, so its release reports row 2.
    // Auto-repeat releases are ignored.
    if (key->isAutoRepeat() || row < 0 || m_keyMovedSelection)
        return;
    emit itemSelected(program, row);
}

// Ctrl pressed while an entry is selected remembers that entry as the source
// of a date-window copy, until a key is released without Ctrl.
bool ProgramArea::filterNormalListKey(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Only the first Ctrl press records the source, so auto-repeated presses keep it.
        if (key->key() == Qt::Key_Control && selectedRow(Program::Normal) >= 0 && !m_ctrlPress) {
            m_ctrlIndex = selectedRow(Program::Normal);
            m_ctrlPress = true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // A release of Ctrl itself, or of any key once Ctrl is no longer held, ends the copy mode.
        if (key->key() == Qt::Key_Control || !key->modifiers().testFlag(Qt::ControlModifier)) {
            m_ctrlPress = false;
            m_ctrlIndex = -1;
        }
    }
    return false;
}

void ProgramArea::filterViewportPress(Program program, const QEvent *event)
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const QListWidgetItem *item = list(program)->itemAt(mouse->position().toPoint());
    m_pressInProgress = item != nullptr;
    // Example: with row 1 selected when Ctrl went down, a press on row 4 emits
    // dateWindowCopyRequested(1, 4); the mode lasts until Ctrl is released.
    if (program == Program::Normal && item && m_ctrlPress && m_ctrlIndex >= 0)
        emit dateWindowCopyRequested(m_ctrlIndex, list(program)->row(item));
}
