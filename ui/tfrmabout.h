#pragma once

#include "app/settings/homefolder.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}
class LinkWorker;
class QFrame;
class QLabel;

// The about window ("Brevantis", menu "contant"): the maker's contact text
// with links to its web site, its support address and a remote-assistance
// download, in the panel of the current language (languages without a panel
// keep the one shown before). The window takes the height of that panel plus
// 10 pixels and opens centred on the screen.
//
// A small square panel near the lower right corner answers a double click by
// writing the service sequence twelve times, raw, through the link; it stays
// disabled until that has ended.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    // Keys of section `system` that hold the addresses; the support address is
    // the one the communication window's help panel offers.
    static QString webSiteKey() { return QStringLiteral("WebSite"); }
    static QString defaultWebSite() { return QStringLiteral("https://www.brevantis.example"); }
    static QString remoteAssistanceKey() { return QStringLiteral("RemoteAssistance"); }
    static QString defaultRemoteAssistance()
    {
        return QStringLiteral("https://www.brevantis.example/assistance");
    }

    static constexpr int HeightBelowPanel = 10;
    static constexpr int ServiceFromBottom = 66;
    static constexpr int ServiceFromRight = 46;

    TfrmAbout(const HomeFolder &home, LinkWorker &worker, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The panel shown now.
    QFrame *visiblePanel() const;
    QFrame *servicePanel() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> assistanceLinks() const;
    void showAddresses();
    void fitToPanel(QFrame *panel);
    void centreOnScreen();
    void sendServiceSequence();

    std::unique_ptr<Ui::TfrmAbout> m_ui;
    HomeFolder m_home;
    LinkWorker &m_worker;
};
