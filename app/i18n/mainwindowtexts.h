#pragma once

#include <QString>

class MessageTable;
class QWidget;

// The texts of the main window that come from the message table and the
// language's name rather than from section `Translations`. The components
// are found by name; one that does not exist is passed over.
namespace mainwindowpart {
// The preview start buttons of the normal and the special program.
inline QString normalPreviewButton()
{
    return QStringLiteral("button16");
}
inline QString specialPreviewButton()
{
    return QStringLiteral("cxButton6");
}
// The yes/no choices: Static, Cross option and Inverser (radio groups).
inline QString staticChoice()
{
    return QStringLiteral("rg1");
}
inline QString crossChoice()
{
    return QStringLiteral("rg2");
}
inline QString inverseChoice()
{
    return QStringLiteral("cxrdgrp1");
}
inline QString okButton()
{
    return QStringLiteral("OK");
}
inline QString languageButton()
{
    return QStringLiteral("btnLanguage");
}
} // namespace mainwindowpart

// The two preview start buttons take the StartPreview text. An empty text
// (no language has given one) leaves their captions as they are.
void showStartPreviewCaptions(QWidget &mainWindow, const MessageTable &messages);

// For FRANCAIS, ENGLISH, ITALIANO and NEDERLANDS: the two choices of the
// Static and Cross option groups take the yes and the no word of YES_NO,
// and the Inverser group then takes the captions of the Static group. Other
// languages leave all three as they are, and so does an empty word.
void showYesNoCaptions(QWidget &mainWindow, const QString &language, const MessageTable &messages);

// The main window's OK button in 8 points, 7 for ITALIANO.
void setOkButtonSize(QWidget &mainWindow, const QString &language);

// The language's banner on the language button; a language without one
// keeps the current banner.
void showLanguageBanner(QWidget &mainWindow, const QString &language);
