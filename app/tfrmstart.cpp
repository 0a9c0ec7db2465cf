/*
 * Builds the splash window from its designer form at a fixed size, then centres it on the primary
 * screen's available area.
 */
#include "app/tfrmstart.h"
#include "ui_tfrmstart.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr QSize kSplashSize(618, 206);
} // namespace

TfrmStart::TfrmStart(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::TfrmStart>())
{
    m_ui->setupUi(this);
    setFixedSize(kSplashSize);
}

TfrmStart::~TfrmStart() = default;

void TfrmStart::setCaption(const QString &caption)
{
    m_ui->imgSplash->setCaption(caption);
}

void TfrmStart::centreOnScreen()
{
    // Without a primary screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kSplashSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
