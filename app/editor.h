#pragma once

#include "app/crossport.h"
#include "app/handoff.h"
#include "app/i18n/messagetable.h"
#include "app/settings/catalogueini.h"
#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/crossselection.h"
#include "link/portsettings.h"
#include "program/historyrecord.h"
#include "program/programmodel.h"
#include "render/animationcatalogue.h"
#include "ui/runflags.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HistoryRecorder;
class IniValues;
class LinkThread;
class LinkWorker;
struct TextRenderOutcome;

// Values the main window reads from vividivu.ini when it is first shown.
struct StartValues {
    int aniTotal = 15;
    int speAniTotal = 2;
    QString caption;
    QString language;
    GbAnimationKeys gbAnimation;
    EnabledAnimations animations;
    EffectNames effectNames;
};

// One run of the editor, apart from its windows: the two programs and the
// cross choice, the serial link on its own thread, the send history's
// recorder, the animation catalogue, the settings read at creation and at the
// first showing, the message texts of the language in use and the flags of the
// run. The main window (Ttpform) shows them and wires its menus and windows to
// them.
//
// Making an Editor only reads the settings. start() does what a run needs
// besides: it registers the display font, marks `font` and `Aministrator` in
// vividivu.ini (only while they do not hold 1) and starts the link's thread.
// What merely lists the windows' texts (veltrano-cli translations) never
// starts one: it opens no port and writes nothing.
class Editor
{
public:
    explicit Editor(const HomeFolder &home, CrossPort crossPort = {});
    ~Editor();

    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    void start();
    // Why start() could not mark the settings file; nothing when it did or
    // had no need to.
    const std::optional<Error> &unmarkedSettings() const { return m_unmarkedSettings; }

    const HomeFolder &home() const { return m_home; }
    // The port the command line chose, and the one stored in the settings
    // (read at creation, then as the port window applied it).
    const CrossPort &crossPort() const { return m_crossPort; }
    const PortChoice &storedPort() const { return m_storedPort; }
    void setStoredPort(const PortChoice &port) { m_storedPort = port; }
    // The product caption as creation read it, for the splash shown next.
    const QString &splashCaption() const { return m_splashCaption; }
    // Read at the main window's first showing.
    const StartValues &startValues() const { return m_startValues; }
    void readStartValues(const IniValues &settings);
    // The effect names in a language: its file's own names win over the settings'.
    EffectNames effectNamesIn(const QString &language) const;

    ProgramModel &programs() { return m_programs; }
    CrossChoice &crossChoice() { return m_crossChoice; }
    RunFlags &runFlags() { return m_runFlags; }
    // Set by the upgrade window; read after the event loop ends.
    HandOffRequest &handOffRequest() { return m_handOff; }

    // The message texts of the language in use; applying a language fills them.
    MessageTable &messages() { return m_messages; }

    // The animations offered for the chosen crosses, read again whenever the
    // crosses' family or the language changes.
    const AnimationCatalogue &animationCatalogue() const { return m_catalogue; }
    void reloadAnimationCatalogue();
    // A text item's pictures for the chosen crosses.
    TextRenderOutcome renderTextItem(const ProgramItem &item) const;

    LinkWorker &linkWorker();
    // Every send records itself here before its first frame; a full send
    // keeps a copy of its program. The records are named by `names` at the
    // moment of the send (the captions the user sees then).
    HistoryRecorder &historyRecorder() { return *m_historyRecorder; }
    void setHistoryNames(std::function<HistoryNames()> names) { m_historyNames = std::move(names); }

private:
    void markSettings();

    HomeFolder m_home;
    CrossPort m_crossPort;
    PortChoice m_storedPort;
    QString m_splashCaption;
    bool m_settingsMarked = false; // `font` and `Aministrator` held 1 at creation
    std::optional<Error> m_unmarkedSettings;
    StartValues m_startValues;
    ProgramModel m_programs;
    CrossChoice m_crossChoice;
    RunFlags m_runFlags;
    HandOffRequest m_handOff;
    MessageTable m_messages;
    AnimationCatalogue m_catalogue;
    std::unique_ptr<LinkThread> m_link;
    std::function<HistoryNames()> m_historyNames;
    std::unique_ptr<HistoryRecorder> m_historyRecorder;
};
