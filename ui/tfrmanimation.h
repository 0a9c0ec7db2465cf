#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"
#include "program/programmodel.h"
#include "render/animationcatalogue.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TfrmAnimation;
}
class AnimationPictureBox;
class QListWidgetItem;

// The animation chooser: the catalogue's animations in a check list, the
// selected one playing in a 192 x 192 preview with its Static, Speed and Stop
// values. OK replaces the animation items of the program being edited by the
// ticked animations. The window refuses more ticks than the program's
// animation limit; typing in the list does nothing.
class TfrmAnimation : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAnimation(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmAnimation() override;

    // Fills the window for the program being edited: every animation of the
    // catalogue (named in its language), those of the program ticked with
    // their values, the first one selected and playing. Show it with exec().
    void prepare(ProgramModel &programs, const AnimationCatalogue &catalogue);

    // The crosses' random mode; while it is off, ticking the first animation
    // of the random list explains what that means.
    void setRandomMode(bool on) { m_randomMode = on; }
    // The message texts of the explanation (RandomEnable_Tip and its lines).
    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

    AnimationPictureBox *previewBox() const { return m_box; }
    // The values an entry goes into the program with.
    const TheAnimationData &entryValues(int row) const { return m_values[static_cast<std::size_t>(row)]; }

signals:
    // OK appended animations to `program`; `lastIndex` is the last of them.
    void animationsAppended(Program program, int lastIndex);

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initConnections();
    void onCurrentRowChanged(int row);
    void onItemChanged(QListWidgetItem *item);
    void onValuesChanged();
    void onOk();
    void showEntryValues(int row);
    void playSelected();
    int tickedCount() const;
    bool otherRandomTicked(int row) const;
    void explainRandomMode();
    TheAnimationData defaultValues(const AnimationEntry &entry) const;

    std::unique_ptr<Ui::TfrmAnimation> m_ui;
    HomeFolder m_home;
    AnimationPictureBox *m_box = nullptr;
    ProgramModel *m_programs = nullptr;
    AnimationCatalogue m_catalogue;
    std::vector<TheAnimationData> m_values; // by list row
    bool m_randomMode = false;
    MessageTextLookup m_messages;
};
