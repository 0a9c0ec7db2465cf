#include "app/editor.h"

#include "app/animationcatalogueloader.h"
#include "app/i18n/languagefile.h"
#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "link/clock.h"
#include "link/linkworker.h"
#include "link/qtserialport.h"
#include "program/historymessages.h"
#include "program/historyprogramcopy.h"
#include "program/historyrecorder.h"
#include "program/placeholderpicture.h"
#include "render/textrender.h"

#include <QFontDatabase>

#include <utility>

// One look at the file for everything creation needs: a large settings file
// must not be read once per key.
Editor::Editor(const HomeFolder &home, CrossPort crossPort)
    : m_home(home)
    , m_crossPort(std::move(crossPort))
    , m_programs(m_home.root(), &writeTextPlaceholder)
{
    namespace sys = vividivu::system;
    const IniValues settings = IniFile(m_home.settingsFile()).snapshot();
    m_storedPort = readPortWindowSettings(settings).port();
    m_splashCaption = settings.readString(sys::section(), sys::caption(), sys::defaultCaption());
    m_settingsMarked = settings.readInteger(sys::section(), sys::font(), sys::DefaultFont) == 1 &&
                       settings.readInteger(sys::section(), sys::administrator(), 0) == 1;

    // No program is edited and no cross family is known until a program is
    // started; the date windows begin in NON-STOP mode.
    m_programs.resetStartValues();
    m_crossChoice.reset();

    // The link uses the port the command line chose, or the stored one with
    // discovery; its thread runs from start() on.
    m_link = std::make_unique<LinkThread>(
        std::make_unique<LinkWorker>(std::make_unique<QtSerialPort>(), std::make_unique<SystemClock>(),
                                     portSelectionFor(m_crossPort, m_home, m_storedPort)),
        LinkThread::Start::Later);

    const auto names = [this] {
        return m_historyNames ? m_historyNames() : historyNames({}, m_messages.lookup());
    };
    const auto writeCopy = [this](const QString &path, const SendHistoryEntry &entry) {
        return writeHistoryProgramCopy(path, m_programs, entry, m_home);
    };
    m_historyRecorder = std::make_unique<HistoryRecorder>(m_home, names, writeCopy);
}

Editor::~Editor() = default;

void Editor::start()
{
    // The display font is registered for the application at every start
    // rather than installed into the system; a missing file is no error.
    QFontDatabase::addApplicationFont(m_home.file(QStringLiteral("aa.ttf")));
    markSettings();
    m_link->start();
}

// The file is rewritten only while `font` and `Aministrator` do not hold 1.
void Editor::markSettings()
{
    if (m_settingsMarked)
        return;
    namespace sys = vividivu::system;
    IniFile::Edit edit{IniFile(m_home.settingsFile())};
    edit.setInteger(sys::section(), sys::font(), 1);
    edit.setInteger(sys::section(), sys::administrator(), 1);
    if (const Result<void> marked = edit.commit(); !marked)
        m_unmarkedSettings = marked.error();
    else
        m_settingsMarked = true;
}

void Editor::readStartValues(const IniValues &settings)
{
    namespace sys = vividivu::system;
    m_startValues.aniTotal = settings.readInteger(sys::section(), sys::aniTotal(), sys::DefaultAniTotal);
    m_startValues.speAniTotal =
        settings.readInteger(sys::section(), sys::speAniTotal(), sys::DefaultSpeAniTotal);
    m_startValues.caption = settings.readString(sys::section(), sys::caption(), sys::defaultCaption());
    m_startValues.gbAnimation = readGbAnimationKeys(settings);
    m_startValues.animations = readEnabledAnimations(settings);
    m_startValues.effectNames = readEffectNames(settings);
    m_startValues.language = vividivu::language::read(settings);

    m_programs.setAnimationLimits(m_startValues.aniTotal, m_startValues.speAniTotal);
    m_crossChoice.fpCross = false;
    m_crossChoice.nonLargeCross = false;
}

EffectNames Editor::effectNamesIn(const QString &language) const
{
    return readEffectNames(IniFile(m_home.settingsFile()).snapshot(),
                           IniFile(languageFilePath(m_home, language)).snapshot());
}

void Editor::reloadAnimationCatalogue()
{
    m_catalogue =
        loadAnimationCatalogue(m_home, catalogueChoiceFor(m_crossChoice.crossClass, m_crossChoice.fpCross),
                               settingsLanguage(m_home));
}

TextRenderOutcome Editor::renderTextItem(const ProgramItem &item) const
{
    const ChosenCrosses crosses =
        m_crossChoice.nonLargeCross ? ChosenCrosses::SomeNotLarge : ChosenCrosses::AllLarge;
    return RenderTextItem(item, TextRenderContext{m_home, crosses});
}

LinkWorker &Editor::linkWorker()
{
    return m_link->worker();
}
