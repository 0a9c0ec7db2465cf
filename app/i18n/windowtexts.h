#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// The controls of a window as the language file sees them. Windows are found
// by their objectName (the form name, "timeForm") and their components by
// theirs; the kinds of control of the language file map onto Qt widgets:
//
//   label            QLabel                      ".Caption"
//   check box        QCheckBox                   ".Caption"
//   button           QPushButton, QToolButton    ".Caption", then ".Hint" (the tooltip)
//   tool button      QToolButton showing only its picture     ".hint" only
//   menu item        QAction, QMenu (its title)  ".Caption"
//   group box        QGroupBox                   ".Caption"
//   radio button     QRadioButton                ".caption"
//   labelled edit    a widget with the property "labelText"   ".Caption"
//   list box         QListWidget                 "Items.N"
//   combo box        QComboBox                   "Items.N", then ".Caption" for the text
//                                                of an editable one
//   radio group      QGroupBox with the property radioGroup = true: its radio
//                    buttons, in order, are its entries "Items.N", then
//                    ".Caption" for its title; they are not components of their own
//   list view        QTreeWidget                 "Columns.N", the column titles
//   drawn texts      a widget with the property itemTexts (a QStringList): the
//                    texts it draws itself, as entries "Items.N"
//
// Left out: objects without a name or named "qt_..." (the insides of Qt
// widgets), windows the window owns (they are windows of their own), and
// components with the property fixedText = true together with everything
// inside them: their texts stay as built (a panel per language, a status
// text the code sets).
//
// A list, combo box or radio group whose code adds entries later names the
// number of entries the language file translates with the property
// translatedEntries (an int).
namespace i18nproperty {
constexpr const char *RadioGroup = "radioGroup";
constexpr const char *FixedText = "fixedText";
constexpr const char *LabelText = "labelText";
constexpr const char *TranslatedEntries = "translatedEntries";
constexpr const char *ItemTexts = "itemTexts";
} // namespace i18nproperty

// One text of a window that the language file can replace.
struct TextSlot {
    QString key;
    std::function<QString()> get;
    std::function<void(const QString &)> set; // does nothing for an entry the code adds later
    bool requiredAlways = false;              // an entry the code adds later: no text to judge by
};

// The window's caption, then every component's texts, in component order.
QList<TextSlot> windowTextSlots(QWidget &window);

// The components of a window, in creation order (see above for what is left out).
QList<QObject *> windowComponents(QWidget &window);

// Kinds whose text is drawn black when a language is applied.
void makeTextBlack(QObject *component);
