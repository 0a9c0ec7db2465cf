/*
 * Holds the built-in English texts of the editor's messages in a table that is built once, on the
 * first call.
 */
#include "ui/editingmessages.h"

#include <QHash>

QString builtInEditingMessage(const QString &key)
{
    static const QHash<QString, QString> texts = {
        {editingmessage::askSave(),
         QStringLiteral("Do you want to save the current program before starting a new one?")},
        {editingmessage::systemTitle(), QStringLiteral("Veltrano")},
        {editingmessage::deleteAll(), QStringLiteral("Delete every item of this program?")},
        {editingmessage::typeText(), QStringLiteral("Type your text here:")},
        {editingmessage::yesNo(), QStringLiteral("YES NO")},
        {editingmessage::startPreview(), QStringLiteral("Preview")},
        {editingmessage::stopPreview(), QStringLiteral("Stop")},
    };
    // An unknown key falls back to itself, so a missing text shows its key instead of an empty
    // string.
    return texts.value(key, key);
}
