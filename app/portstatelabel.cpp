#include "app/portstatelabel.h"

#include "app/editor.h"
#include "app/i18n/windowtexts.h"
#include "link/portdiscovery.h"

#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kInterval{2000};

} // namespace

PortStateLabel::PortStateLabel(const Editor &editor, QWidget *parent)
    : QLabel(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("lblCrossPort"));
    // The code writes this text; a language file has no key for it.
    setProperty(i18nproperty::FixedText, true);
    // Listing the ports takes a while: the first look comes once the window is up.
    QTimer::singleShot(0, this, &PortStateLabel::refresh);
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrPortState"));
    connect(timer, &QTimer::timeout, this, &PortStateLabel::refresh);
    timer->start(kInterval);
}

void PortStateLabel::refresh()
{
    const CrossPort &port = m_editor.crossPort();
    const bool usual = port.device.isEmpty() && !port.simulated;
    const auto transmitter =
        usual ? chooseTransmitter(availablePorts(), hostPortPlatform()) : std::optional<PortCandidate>();
    setText(crossPortStatus(port, transmitter, m_editor.storedPort()));
}
