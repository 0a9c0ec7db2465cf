#pragma once

#include "app/i18n/messagecatalogue.h"
#include "program/programmodel.h"
#include "render/animationcatalogue.h"
#include "render/textrender.h"

#include <QFrame>

#include <array>
#include <memory>

namespace Ui {
class EditorPanel;
}
class QAbstractButton;
class QPushButton;
class QRadioButton;
class TwoLineFields;

// The editor panel of the main window: the six kind buttons (`btn1`..`btn6`),
// the option controls of the item being edited and `OK`. It edits item
// `CurrentItemIndex` of the current program of the model it is given, the
// item being created included, and says what changed: the main window's
// program editor restarts the preview, renders texts and commits.
//
// A kind button (or the animation list) creates the pending item; the option
// panel shows the controls of its kind. A left press on the animation kind
// button asks for the animation chooser instead of creating an item; its
// click (from the keys or from the program) creates one.
class EditorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit EditorPanel(QWidget *parent = nullptr);
    ~EditorPanel() override;

    void setPrograms(ProgramModel *programs) { m_programs = programs; }
    void setCatalogue(const AnimationCatalogue *catalogue) { m_catalogue = catalogue; }
    void setEffectNames(const QStringList &names) { m_effectNames = names; }
    void setMessages(MessageTextLookup messages);
    // After a language switch: the animation and effect lists shown now take
    // the names of the catalogue and of the effect names as they are now,
    // keeping their choice.
    void renameListEntries();
    // The fourth entry of the text size list (outline), added by the text kind.
    void setOutlineSizeText(const QString &text) { m_outlineSizeText = text; }

    // The captions of the speed and pause sliders and of the arrival and
    // departure effects.
    void setOptionCaptions(const QString &speed, const QString &pause, const QString &arrival,
                           const QString &departure);

    // `Titemindex`: the kind the option panel shows; none before any item.
    std::optional<TLedProgram> kindIndex() const { return m_kind; }
    QAbstractButton *kindButton(TLedProgram kind) const;

    // The kind buttons 1 to 5 (animation to text); the two-line kind button
    // separately, as only the large crosses take two-line texts.
    void setKindButtonsEnabled(bool enabled);
    void setTwoLineKindEnabled(bool enabled);
    void setOkEnabled(bool enabled);
    bool isOkEnabled() const;

    // The kind button's action: a new pending item of `kind` in the current
    // program (the animation kind: the first animation of the catalogue).
    void chooseKind(TLedProgram kind);
    // Shows item `index` of `program` in the option panel (a list click).
    void loadItem(Program program, int index);
    // Nothing is being edited: the option panel is hidden.
    void clearItem();
    // What the text renderer made of the text field's text.
    void applyTextField(const TextFieldUpdate &field);

signals:
    // A kind button or the animation list created pending item `index`.
    void itemCreated(Program program, int index);
    // An option of the item changed it; its preview restarts.
    void itemChanged(Program program, int index);
    // The text of a text item changed: it is rendered again.
    void textChanged(Program program, int index);
    void okClicked();
    void animationChooserRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initConnections();
    void connectChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box,
                       void (EditorPanel::*changed)(bool));
    ProgramItem *currentItem();
    void changed();
    void showOptionsOf(TLedProgram kind);
    void fillEffects(TLedProgram kind, const ProgramItem &item);
    void fillAnimations(int selectedRow);
    void showValues(const ProgramItem &item);
    void showTextValues(const ProgramItem &item);
    void showSliders(const ProgramItem &item);
    void setChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box, bool on);
    void ensureOutlineSize();
    void focusFirstControl();

    void onAnimationClicked(int row);
    void onEffectChosen(int row);
    void onSpeed(int position);
    void onPause(int position);
    void onStatic(bool on);
    void onCrossOption(bool on);
    void onInverse(bool on);
    void onFaceSize(int size);
    void onTextSize(int entry);
    void onTextStyle();
    void onDisplayText(const QString &text);
    void onMemoChanged();
    void onLinesEdited(const QString &first, const QString &second);

    std::unique_ptr<Ui::EditorPanel> m_ui;
    TwoLineFields *m_lines = nullptr;
    std::array<QPushButton *, 6> m_kindButtons{};
    ProgramModel *m_programs = nullptr;
    const AnimationCatalogue *m_catalogue = nullptr;
    QStringList m_effectNames;
    MessageTextLookup m_messages = builtInMessageText;
    QString m_outlineSizeText = QStringLiteral("Outline");
    std::optional<TLedProgram> m_kind;
    bool m_loading = false; // the controls are being filled from the item
};
