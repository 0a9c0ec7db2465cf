#pragma once

#include "app/i18n/messagecatalogue.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmViewer;
}

// The picture viewer of the port window: one help picture and an OK button.
// OK accepts; closing the window any other way rejects. A picture that cannot
// be read is named in place of the picture, so the user knows what is missing.
class TfrmViewer : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmViewer(QWidget *parent = nullptr);
    ~TfrmViewer() override;

    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

    // Loads the picture; false (and the missing file named) when it cannot be read.
    bool load(const QString &picturePath);

private:
    std::unique_ptr<Ui::TfrmViewer> m_ui;
    MessageTextLookup m_messages = builtInMessageText;
};
