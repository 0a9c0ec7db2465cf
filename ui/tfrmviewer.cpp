/*
 * Loads a help picture into the label and fits the dialog to it; on a read failure it shows the
 * catalogue's missing-picture message with the native path instead.
 */
#include "ui/tfrmviewer.h"
#include "ui_tfrmviewer.h"

#include <QDir>
#include <QPixmap>

TfrmViewer::TfrmViewer(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmViewer>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmViewer::~TfrmViewer() = default;

bool TfrmViewer::load(const QString &picturePath)
{
    const QPixmap picture(picturePath);
    if (picture.isNull()) {
        // The old picture is removed so a failed load never leaves the previous one on show.
        m_ui->imgPicture->setPixmap(QPixmap());
        m_ui->imgPicture->setText(
            m_messages(MessageId::HelpPictureMissing).arg(QDir::toNativeSeparators(picturePath)));
        return false;
    }
    m_ui->imgPicture->setText(QString());
    m_ui->imgPicture->setPixmap(picture);
    adjustSize();
    return true;
}
