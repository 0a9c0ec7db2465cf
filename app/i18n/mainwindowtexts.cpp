/*
 * Sets the main window's captions and images that depend on the language, finding each widget by
 * object name under the main window; a widget that is not found is left alone.
 */
#include "app/i18n/mainwindowtexts.h"

#include "app/i18n/languagebanners.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/messagetable.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPixmap>
#include <QRadioButton>

namespace {

QList<QRadioButton *> choicesOf(QWidget &mainWindow, const QString &group)
{
    auto *box = mainWindow.findChild<QGroupBox *>(group);
    // A missing group gives no buttons, which setChoiceCaptions then ignores.
    return box ? box->findChildren<QRadioButton *>() : QList<QRadioButton *>();
}

void setChoiceCaptions(const QList<QRadioButton *> &choices, const QString &yes, const QString &no)
{
    // Only the first two radio buttons found get captions; fewer than two leaves all unchanged.
    if (choices.size() < 2)
        return;
    choices[0]->setText(yes);
    choices[1]->setText(no);
}

} // namespace

void showStartPreviewCaptions(QWidget &mainWindow, const MessageTable &messages)
{
    const QString caption = messages.languageText(MessageId::StartPreview);
    // An empty message keeps the captions the preview buttons already have.
    if (caption.isEmpty())
        return;
    for (const QString &name :
         {mainwindowpart::normalPreviewButton(), mainwindowpart::specialPreviewButton()}) {
        if (auto *button = mainWindow.findChild<QAbstractButton *>(name))
            button->setText(caption);
    }
}

void showYesNoCaptions(QWidget &mainWindow, const QString &language, const MessageTable &messages)
{
    if (!setsYesNoCaptions(language))
        return;
    const YesNoWords words = yesNoWords(messages.languageText(MessageId::YesNo));
    // Both words must be present, otherwise no caption changes.
    if (words.yes.isEmpty() || words.no.isEmpty())
        return;
    for (const QString &group : {mainwindowpart::staticChoice(), mainwindowpart::crossChoice()})
        setChoiceCaptions(choicesOf(mainWindow, group), words.yes, words.no);
    // The inverse choice takes the static choice's captions as they now read, just set from the
    // same words.
    const QList<QRadioButton *> first = choicesOf(mainWindow, mainwindowpart::staticChoice());
    if (first.size() >= 2)
        setChoiceCaptions(choicesOf(mainWindow, mainwindowpart::inverseChoice()), first[0]->text(),
                          first[1]->text());
}

void setOkButtonSize(QWidget &mainWindow, const QString &language)
{
    auto *button = mainWindow.findChild<QAbstractButton *>(mainwindowpart::okButton());
    if (!button)
        return;
    // Starting from the button's own font keeps its family and weight; only the size changes.
    QFont font = button->font();
    font.setPointSize(okButtonPointSize(language));
    button->setFont(font);
}

void showLanguageBanner(QWidget &mainWindow, const QString &language)
{
    const std::optional<int> index = bannerIndexOf(language);
    auto *button = mainWindow.findChild<QAbstractButton *>(mainwindowpart::languageButton());
    // A language without a banner, or a window without the language button, keeps the current
    // icon.
    if (!index || !button)
        return;
    button->setIcon(QPixmap::fromImage(languageBanner(*index)));
    button->setIconSize(QSize(BannerWidth, BannerHeight));
}
