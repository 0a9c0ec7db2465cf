/*
 * Edits the animation items of the current program. prepare() builds one value record per
 * catalogue entry from defaults, overwritten by the program's own animation items, and fills the
 * check list with its signals blocked. m_values is indexed by list row in catalogue order, and the
 * code treats an entry's position as its row plus one. Selecting a row shows its values and plays
 * it in the preview box; editing a control writes back into m_values and replays. OK hands the
 * ticked rows to replaceAnimationItems, and done() stops the preview however the window ends.
 */
#include "ui/tfrmanimation.h"
#include "ui_tfrmanimation.h"

#include "program/animationchoice.h"
#include "program/itemcodes.h"
#include "program/itemdefaults.h"
#include "ui/animationpicturebox.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {

// Slider positions given to new entries, and shown for any stored code that has no slider
// position.
constexpr int DefaultSpeedPosition = 4;
constexpr int DefaultStopPosition = 5;

} // namespace

TfrmAnimation::TfrmAnimation(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmAnimation>())
    , m_home(home)
{
    m_ui->setupUi(this);
    // The preview box is a child of the preview panel, so it is deleted with the window.
    m_box = new AnimationPictureBox(m_home, m_ui->pnlPreview);
    m_box->setObjectName(QStringLiteral("imgAnimation"));
    initConnections();
}

TfrmAnimation::~TfrmAnimation() = default;

void TfrmAnimation::initConnections()
{
    // This filter is what lets eventFilter swallow the list's key events.
    m_ui->chklstAnimation->installEventFilter(this);
    connect(m_ui->chklstAnimation, &QListWidget::currentRowChanged, this,
            &TfrmAnimation::onCurrentRowChanged);
    connect(m_ui->chklstAnimation, &QListWidget::itemChanged, this, &TfrmAnimation::onItemChanged);
    connect(m_ui->rbStaticYes, &QRadioButton::toggled, this, &TfrmAnimation::onValuesChanged);
    connect(m_ui->tbSpeed, &QSlider::valueChanged, this, &TfrmAnimation::onValuesChanged);
    connect(m_ui->tbStop, &QSlider::valueChanged, this, &TfrmAnimation::onValuesChanged);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmAnimation::onOk);
}

void TfrmAnimation::prepare(ProgramModel &programs, const AnimationCatalogue &catalogue)
{
    m_programs = &programs;
    m_catalogue = catalogue;
    m_values.clear();
    for (const AnimationEntry &entry : m_catalogue.entries())
        m_values.push_back(defaultValues(entry));
    QList<bool> ticked(m_catalogue.size(), false);
    if (programs.CurrentProgram != Program::None) {
        const ProgramStore &store = programs.store(programs.CurrentProgram);
        for (int index = 0; index < store.itemCount(); ++index) {
            const ProgramItem &item = store.itemAt(index);
            // Only items with an animation code whose position exists in the catalogue are taken,
            // which keeps the indexing into m_values and ticked in range; for two items with the
            // same position, the later one's values stay.
            if (!isAnimationCode(item.nameint) || !m_catalogue.atPosition(item.nameint))
                continue;
            m_values[static_cast<std::size_t>(item.nameint - 1)] = item;
            ticked[item.nameint - 1] = true;
        }
    }
    // With signals blocked, clear(), setCheckState and setCurrentRow do not reach the slots while
    // the list is being rebuilt, hence the explicit onCurrentRowChanged call at the end.
    const QSignalBlocker blocker(m_ui->chklstAnimation);
    m_ui->chklstAnimation->clear();
    for (const AnimationEntry &entry : m_catalogue.entries()) {
        auto *item = new QListWidgetItem(entry.name, m_ui->chklstAnimation);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked[entry.position - 1] ? Qt::Checked : Qt::Unchecked);
    }
    // With an empty catalogue no row is selected, and onCurrentRowChanged(-1) only stops the
    // preview.
    m_ui->chklstAnimation->setCurrentRow(m_catalogue.size() > 0 ? 0 : -1);
    onCurrentRowChanged(m_ui->chklstAnimation->currentRow());
}

TheAnimationData TfrmAnimation::defaultValues(const AnimationEntry &entry) const
{
    TheAnimationData values;
    NewItemValues creation;
    creation.kind = TLedProgram::mbAnimination;
    creation.animationPosition = static_cast<std::uint8_t>(entry.position);
    creation.animationName = entry.name;
    creation.crossClass = m_programs ? m_programs->crossClass() : 0;
    applyCreationDefaults(values, creation);
    // The window's own default speed and stop positions override the creation defaults, unless a
    // position has no code.
    values.inspeed = speedCodeOf(DefaultSpeedPosition).value_or(values.inspeed);
    values.stoptime = pauseCodeOf(DefaultStopPosition).value_or(values.stoptime);
    return values;
}

void TfrmAnimation::onCurrentRowChanged(int row)
{
    // Guards against -1 from an empty list and against a row beyond the catalogue.
    if (row < 0 || row >= m_catalogue.size()) {
        m_box->stopAnimation();
        return;
    }
    showEntryValues(row);
    playSelected();
}

void TfrmAnimation::showEntryValues(int row)
{
    const TheAnimationData &values = m_values[static_cast<std::size_t>(row)];
    // Without these blockers, each setter would run onValuesChanged and write half-updated values
    // back into the row; both radio buttons are set so the pair agrees whichever one is checked.
    const QSignalBlocker yes(m_ui->rbStaticYes);
    const QSignalBlocker speed(m_ui->tbSpeed);
    const QSignalBlocker stop(m_ui->tbStop);
    m_ui->rbStaticYes->setChecked(values.Check_BB == 1);
    m_ui->rbStaticNo->setChecked(values.Check_BB != 1);
    // A code with no slider position shows the default position, but the stored code stays until
    // the user moves the slider.
    m_ui->tbSpeed->setValue(positionOfSpeed(values.inspeed).value_or(DefaultSpeedPosition));
    m_ui->tbStop->setValue(positionOfPause(values.stoptime).value_or(DefaultStopPosition));
}

void TfrmAnimation::onValuesChanged()
{
    const int row = m_ui->chklstAnimation->currentRow();
    if (row < 0 || row >= m_catalogue.size())
        return;
    // A slider position without a code keeps the previous code.
    TheAnimationData &values = m_values[static_cast<std::size_t>(row)];
    values.Check_BB = m_ui->rbStaticYes->isChecked() ? 1 : 0;
    values.inspeed = speedCodeOf(m_ui->tbSpeed->value()).value_or(values.inspeed);
    values.stoptime = pauseCodeOf(m_ui->tbStop->value()).value_or(values.stoptime);
    playSelected();
}

void TfrmAnimation::playSelected()
{
    const int row = m_ui->chklstAnimation->currentRow();
    // There is no range check here; both callers check the current row first.
    const AnimationEntry &entry = m_catalogue.entries()[row];
    const TheAnimationData &values = m_values[static_cast<std::size_t>(row)];
    const AnimationVariant variant =
        values.Check_BB == 1 ? AnimationVariant::Still : AnimationVariant::Moving;
    m_box->playAnimation(entry.fileFor(variant), animationSpeedPercent(values.inspeed));
}

void TfrmAnimation::onItemChanged(QListWidgetItem *item)
{
    // Unticking is always accepted; a tick is checked only once a program model is set.
    if (item->checkState() != Qt::Checked || !m_programs)
        return;
    const int row = m_ui->chklstAnimation->row(item);
    // The count includes the tick just made, so reaching the limit is allowed. With a limit of 3,
    // a fourth tick counts 4 > 3 and is cleared, with signals blocked so the reset does not
    // re-enter this slot.
    if (tickedCount() > m_programs->animationLimit(m_programs->CurrentProgram)) {
        const QSignalBlocker blocker(m_ui->chklstAnimation);
        item->setCheckState(Qt::Unchecked);
        return;
    }
    // The explanation comes only for the first random entry ticked, and only while random mode is
    // off.
    if (m_catalogue.entries()[row].random && !m_randomMode && !otherRandomTicked(row))
        explainRandomMode();
}

int TfrmAnimation::tickedCount() const
{
    int count = 0;
    for (int row = 0; row < m_ui->chklstAnimation->count(); ++row)
        count += m_ui->chklstAnimation->item(row)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

bool TfrmAnimation::otherRandomTicked(int row) const
{
    for (int other = 0; other < m_ui->chklstAnimation->count(); ++other) {
        if (other != row && m_catalogue.entries()[other].random &&
            m_ui->chklstAnimation->item(other)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void TfrmAnimation::explainRandomMode()
{
    QList<MessageId> messages{MessageId::RandomEnableTip};
    for (int line = 1; line <= RandomEnableLines; ++line)
        messages.append(randomEnableLine(line));
    QStringList lines;
    for (const MessageId message : messages) {
        const QString line = m_messages ? m_messages(message) : QString();
        if (!line.isEmpty())
            lines.append(line);
    }
    QMessageBox::information(this, windowTitle(), lines.join(QLatin1Char('\n')));
}

void TfrmAnimation::onOk()
{
    if (m_programs) {
        QList<ChosenAnimation> chosen;
        for (int row = 0; row < m_ui->chklstAnimation->count(); ++row) {
            if (m_ui->chklstAnimation->item(row)->checkState() != Qt::Checked)
                continue;
            const AnimationEntry &entry = m_catalogue.entries()[row];
            chosen.append({entry.position, entry.name, m_values[static_cast<std::size_t>(row)]});
        }
        // The signal fires only when replaceAnimationItems reports a positive count, passing
        // CurrentItemIndex as it stands after the replacement.
        if (replaceAnimationItems(*m_programs, chosen) > 0)
            emit animationsAppended(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
    }
    // Without a program model the window is still accepted, and nothing changes.
    accept();
}

void TfrmAnimation::done(int result)
{
    // Accept, reject and closing all pass through done(), so the preview stops on every exit.
    m_box->stopAnimation();
    QDialog::done(result);
}

// Typed keys neither move the selection nor tick an animation.
bool TfrmAnimation::eventFilter(QObject *watched, QEvent *event)
{
    // The list's key presses and releases are consumed, so keyboard navigation and toggling a tick
    // by key do nothing; mouse input still works.
    if (watched == m_ui->chklstAnimation &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return QDialog::eventFilter(watched, event);
}
