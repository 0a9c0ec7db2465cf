/*
 * Exists only to expose the translated entries of its item-kind combo box; itemKindTexts copies
 * them in order, entry 0 first.
 */
#include "ui/tfiletypeform.h"
#include "ui_tfiletypeform.h"

TfiletypeForm::TfiletypeForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfiletypeForm>())
{
    m_ui->setupUi(this);
}

TfiletypeForm::~TfiletypeForm() = default;

QStringList TfiletypeForm::itemKindTexts() const
{
    QStringList texts;
    for (int entry = 0; entry < m_ui->ComboBox1->count(); ++entry)
        texts.append(m_ui->ComboBox1->itemText(entry));
    return texts;
}
