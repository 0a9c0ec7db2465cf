#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "link/knowncrosses.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TfrmAddCross;
}

// Asks for the serial number of a cross to make known. While it is typed the
// window says what the number means (model code and class) or why it cannot
// be added, and OK is allowed only for a number that can; OK writes the
// cross's file.
class TfrmAddCross : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAddCross(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmAddCross() override;

    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

    // Shows the window modally, the field empty; the cross added, or nothing
    // when the window was closed without adding one.
    std::optional<KnownCross> ask();

    // What the window says about a serial number, in the language of `messages`.
    static QString verdict(const HomeFolder &home, const QString &serial, const MessageTextLookup &messages);

private:
    void initConnections();
    void onSerialEdited(const QString &serial);
    void onOk();

    std::unique_ptr<Ui::TfrmAddCross> m_ui;
    HomeFolder m_home;
    MessageTextLookup m_messages = builtInMessageText;
    std::optional<KnownCross> m_added;
};
