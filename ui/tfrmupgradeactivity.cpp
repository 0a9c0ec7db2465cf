/*
 * Logs each block frame sent during an upgrade into a text view and counts the lines itself.
 * showFrame compares that count with the limit for the frame's kind before appending, so a burst
 * of frames empties the log instead of growing it forever.
 */
#include "ui/tfrmupgradeactivity.h"
#include "ui_tfrmupgradeactivity.h"

#include <QScrollBar>

namespace {
constexpr int kGapBelow = 5;
} // namespace

TfrmUpgradeActivity::TfrmUpgradeActivity(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_ui(std::make_unique<Ui::TfrmUpgradeActivity>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

TfrmUpgradeActivity::~TfrmUpgradeActivity() = default;

void TfrmUpgradeActivity::showFrame(BlockCommand command, const QByteArray &frame)
{
    const bool firmware = command == BlockCommand::FirmwareBlock;
    // The comparison is strict: with 100 lines an animation frame is appended, while with 101 the
    // log is cleared first. The "OVER " lines count toward the limit too.
    if (m_lines > (firmware ? FirmwareLineLimit : AnimationLineLimit))
        clear();
    append(QStringLiteral("Send===>> ") + hexText(frame));
    if (firmware && frame.size() >= OverBytes)
        append(QStringLiteral("OVER "));
    QScrollBar *bar = m_ui->memActivity->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void TfrmUpgradeActivity::clear()
{
    m_ui->memActivity->clear();
    m_lines = 0;
}

QString TfrmUpgradeActivity::text() const
{
    return m_ui->memActivity->toPlainText();
}

void TfrmUpgradeActivity::append(const QString &line)
{
    m_ui->memActivity->appendPlainText(line);
    ++m_lines;
}

void TfrmUpgradeActivity::showUnder(QWidget &window)
{
    const QRect above = window.frameGeometry();
    resize(window.width(), height());
    // QRect::bottom() is the last row inside the frame, so the +1 starts right below it.
    move(above.left(), above.bottom() + 1 + kGapBelow);
    show();
    // Raising and activating the upgrade window keeps the focus on it.
    window.raise();
    window.activateWindow();
}
