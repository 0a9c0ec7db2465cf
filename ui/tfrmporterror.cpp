#include "ui/tfrmporterror.h"
#include "ui_tfrmporterror.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <QTextDocumentFragment>

#include <array>
#include <utility>

TfrmPortError::TfrmPortError(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPortError>())
    , m_home(home)
{
    m_ui->setupUi(this);
    initConnections();

    setWindowFlag(Qt::WindowStaysOnTopHint);
    for (QLabel *label : {m_ui->lblFrancais, m_ui->lblNederlands, m_ui->lblItaliano})
        label->setVisible(false);
}

TfrmPortError::~TfrmPortError() = default;

void TfrmPortError::initConnections()
{
    for (QLabel *label : {m_ui->lblFrancais, m_ui->lblEnglish, m_ui->lblNederlands, m_ui->lblItaliano})
        connect(label, &QLabel::linkActivated, this, &TfrmPortError::faqRequested);
}

void TfrmPortError::showEvent(QShowEvent *event)
{
    const QString language = IniFile(m_home.settingsFile())
                                 .readString(vividivu::language::section(), vividivu::language::key(),
                                             vividivu::language::defaultLanguage());
    const std::array<std::pair<const char *, QLabel *>, 4> texts = {{
        {"FRANCAIS", m_ui->lblFrancais},
        {"ENGLISH", m_ui->lblEnglish},
        {"NEDERLANDS", m_ui->lblNederlands},
        {"ITALIANO", m_ui->lblItaliano},
    }};
    bool known = false;
    for (const auto &[name, label] : texts)
        known = known || language == QLatin1String(name);
    if (known) { // other languages keep the text shown before
        for (const auto &[name, label] : texts)
            label->setVisible(language == QLatin1String(name));
    }
    QDialog::showEvent(event);
}

QString TfrmPortError::visibleText() const
{
    for (const QLabel *label :
         {m_ui->lblFrancais, m_ui->lblEnglish, m_ui->lblNederlands, m_ui->lblItaliano}) {
        if (!label->isHidden())
            return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    return {};
}
