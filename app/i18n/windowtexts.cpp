/*
 * Turns a window's widgets into TextSlots, pairs of a language-file key with a getter and setter
 * for one text. collectComponents walks the object tree and picks the named components. It skips
 * owned windows and fixedText subtrees, and stops at radio groups. windowTextSlots emits the
 * window caption first, then runs a SlotBuilder per component, appending in component order. The
 * getters and setters hold raw widget pointers, so a slot must not be used after its widget is
 * gone.
 */
#include "app/i18n/windowtexts.h"

#include "app/i18n/translationkeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

bool flagOf(const QObject *object, const char *property)
{
    // A missing property yields an invalid QVariant, which converts to false, so absent flags mean
    // "off".
    return object->property(property).toBool();
}

bool isRadioGroup(const QObject *object)
{
    return qobject_cast<const QGroupBox *>(object) && flagOf(object, i18nproperty::RadioGroup);
}

// A window of its own inside another: dialogs parented to the main window.
// Menus are popups, yet they belong to the window of their menu bar.
bool isOtherWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget);
}

bool isComponentName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

void collectComponents(QObject *parent, QList<QObject *> &components)
{
    // Owned windows and fixedText components are dropped with their whole subtree. An unnamed
    // object is not a component, but it is still descended into, so named widgets inside unnamed
    // containers are found.
    for (QObject *child : parent->children()) {
        if (isOtherWindow(child) || flagOf(child, i18nproperty::FixedText))
            continue;
        if (isComponentName(child->objectName()))
            components.append(child);
        // The radio buttons of a radio group are its entries, not components.
        if (!isRadioGroup(child))
            collectComponents(child, components);
    }
}

QList<QRadioButton *> radioGroupButtons(QGroupBox *group)
{
    return group->findChildren<QRadioButton *>();
}

// The text slots of one component, by kind.
class SlotBuilder
{
public:
    // Appends into the caller's list through a reference, so the builder must not outlive that
    // list.
    SlotBuilder(const QString &window, QObject *component, QList<TextSlot> &textSlots)
        : m_window(window)
        , m_name(component->objectName())
        , m_component(component)
        , m_slots(textSlots)
    {
    }

    void build()
    {
        // The first matching kind wins and each component gets one kind. The labelText and
        // itemTexts properties are tested before any class, so a widget carrying them is handled
        // by them whatever its class.
        if (auto *action = qobject_cast<QAction *>(m_component))
            return caption([action] { return action->text(); },
                           [action](const QString &t) { action->setText(t); });
        if (auto *menu = qobject_cast<QMenu *>(m_component))
            return caption([menu] { return menu->title(); }, [menu](const QString &t) { menu->setTitle(t); });
        if (m_component->metaObject()->indexOfProperty(i18nproperty::LabelText) >= 0)
            return labelledEdit();
        if (m_component->metaObject()->indexOfProperty(i18nproperty::ItemTexts) >= 0)
            return drawnTexts();
        if (auto *label = qobject_cast<QLabel *>(m_component))
            return caption([label] { return label->text(); },
                           [label](const QString &t) { label->setText(t); });
        if (auto *radio = qobject_cast<QRadioButton *>(m_component))
            return radioButton(radio);
        if (auto *box = qobject_cast<QCheckBox *>(m_component))
            return caption([box] { return box->text(); }, [box](const QString &t) { box->setText(t); });
        if (auto *tool = qobject_cast<QToolButton *>(m_component))
            return toolButton(tool);
        if (auto *button = qobject_cast<QPushButton *>(m_component))
            return pushButton(button);
        if (auto *group = qobject_cast<QGroupBox *>(m_component))
            return groupBox(group);
        if (auto *combo = qobject_cast<QComboBox *>(m_component))
            return comboBox(combo);
        if (auto *list = qobject_cast<QListWidget *>(m_component))
            return listBox(list);
        if (auto *view = qobject_cast<QTreeWidget *>(m_component))
            return listView(view);
    }

private:
    using Getter = std::function<QString()>;
    using Setter = std::function<void(const QString &)>;

    void add(const QString &key, Getter get, Setter set)
    {
        m_slots.append({key, std::move(get), std::move(set)});
    }
    void caption(Getter get, Setter set) { add(translationkey::caption(m_window, m_name), get, set); }

    void labelledEdit()
    {
        QObject *edit = m_component;
        caption([edit] { return edit->property(i18nproperty::LabelText).toString(); },
                [edit](const QString &t) { edit->setProperty(i18nproperty::LabelText, t); });
    }

    void drawnTexts()
    {
        QObject *widget = m_component;
        // The number of slots is fixed by the list's size now. Each getter and setter re-reads the
        // property, and the setter writes the whole list back, since a QStringList property cannot
        // be changed in place.
        const QStringList texts = widget->property(i18nproperty::ItemTexts).toStringList();
        for (int index = 0; index < texts.size(); ++index) {
            add(
                translationkey::item(m_window, m_name, index),
                [widget, index] {
                    return widget->property(i18nproperty::ItemTexts).toStringList().value(index);
                },
                [widget, index](const QString &t) {
                    QStringList all = widget->property(i18nproperty::ItemTexts).toStringList();
                    all[index] = t;
                    widget->setProperty(i18nproperty::ItemTexts, all);
                });
        }
    }

    void radioButton(QRadioButton *radio)
    {
        add(
            translationkey::radioCaption(m_window, m_name), [radio] { return radio->text(); },
            [radio](const QString &t) { radio->setText(t); });
    }

    void hint(QAbstractButton *button, const QString &key)
    {
        add(
            key, [button] { return button->toolTip(); },
            [button](const QString &t) { button->setToolTip(t); });
    }

    void pushButton(QAbstractButton *button)
    {
        caption([button] { return button->text(); }, [button](const QString &t) { button->setText(t); });
        hint(button, translationkey::hint(m_window, m_name));
    }

    // A tool button that shows only its picture has nothing but its hint.
    void toolButton(QToolButton *tool)
    {
        // Only an icon-only style with a real icon counts as picture-only. Otherwise it gets a
        // caption and ".Hint" like a push button.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return hint(tool, translationkey::toolHint(m_window, m_name));
        pushButton(tool);
    }

    void groupBox(QGroupBox *group)
    {
        if (isRadioGroup(group)) {
            // Entry numbers follow the order findChildren returns the buttons in. The title's
            // caption slot is added after all entries.
            const QList<QRadioButton *> buttons = radioGroupButtons(group);
            for (int index = 0; index < buttons.size(); ++index) {
                QRadioButton *radio = buttons[index];
                add(
                    translationkey::item(m_window, m_name, index), [radio] { return radio->text(); },
                    [radio](const QString &t) { radio->setText(t); });
            }
            addedLater(buttons.size());
        }
        caption([group] { return group->title(); }, [group](const QString &t) { group->setTitle(t); });
    }

    void comboBox(QComboBox *combo)
    {
        for (int index = 0; index < combo->count(); ++index) {
            add(
                translationkey::item(m_window, m_name, index),
                [combo, index] { return combo->itemText(index); },
                [combo, index](const QString &t) { combo->setItemText(index, t); });
        }
        // Called after the real entries, so the extra keys continue the numbering, starting at
        // count().
        addedLater(combo->count());
        // The text of a drop-down list is its chosen entry, which the entries
        // translate; only an editable one has a text of its own.
        if (combo->isEditable()) {
            caption([combo] { return combo->currentText(); },
                    [combo](const QString &t) { combo->setEditText(t); });
        }
    }

    void listBox(QListWidget *list)
    {
        for (int index = 0; index < list->count(); ++index) {
            QListWidgetItem *item = list->item(index);
            add(
                translationkey::item(m_window, m_name, index), [item] { return item->text(); },
                [item](const QString &t) { item->setText(t); });
        }
        addedLater(list->count());
    }

    void listView(QTreeWidget *view)
    {
        QTreeWidgetItem *header = view->headerItem();
        for (int column = 0; column < view->columnCount(); ++column) {
            add(
                translationkey::column(m_window, m_name, column),
                [header, column] { return header->text(column); },
                [header, column](const QString &t) { header->setText(column, t); });
        }
    }

    // Entries the code adds after creation, which the language file names too.
    void addedLater(int existing)
    {
        // An absent property reads as 0, adding nothing, as does any value not above the existing
        // count. Example: a combo with 3 entries and translatedEntries 5 gets keys ".3" and ".4",
        // with an empty getter, a no-op setter and requiredAlways set.
        const int translated = m_component->property(i18nproperty::TranslatedEntries).toInt();
        for (int index = existing; index < translated; ++index) {
            m_slots.append({translationkey::item(m_window, m_name, index), [] { return QString(); },
                            [](const QString &) {}, true});
        }
    }

    QString m_window;
    QString m_name;
    QObject *m_component;
    QList<TextSlot> &m_slots;
};

void setTextColour(QWidget *widget, QPalette::ColorRole role)
{
    // Copies the palette, changes one role and sets it back, since palette() returns a copy.
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::black);
    widget->setPalette(palette);
}

} // namespace

QList<QObject *> windowComponents(QWidget &window)
{
    QList<QObject *> components;
    collectComponents(&window, components);
    return components;
}

QList<TextSlot> windowTextSlots(QWidget &window)
{
    QList<TextSlot> textSlots;
    QWidget *target = &window;
    // The window caption is always the first slot, ahead of every component.
    textSlots.append({translationkey::windowCaption(window.objectName()),
                      [target] { return target->windowTitle(); },
                      [target](const QString &t) { target->setWindowTitle(t); }});
    for (QObject *component : windowComponents(window))
        SlotBuilder(window.objectName(), component, textSlots).build();
    return textSlots;
}

void makeTextBlack(QObject *component)
{
    auto *widget = qobject_cast<QWidget *>(component);
    // Non-widgets and menus keep their colours. Buttons change ButtonText; labels, check boxes,
    // radio buttons, group boxes and labelled edits change WindowText; other kinds are untouched.
    if (!widget || qobject_cast<QMenu *>(widget))
        return;
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QToolButton *>(widget))
        setTextColour(widget, QPalette::ButtonText);
    else if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget) ||
             qobject_cast<QRadioButton *>(widget) || qobject_cast<QGroupBox *>(widget) ||
             widget->metaObject()->indexOfProperty(i18nproperty::LabelText) >= 0)
        setTextColour(widget, QPalette::WindowText);
}
