/*
 * Simulates playback for the play command. It either steps one program item (time, date,
 * temperature or text) tick by tick and prints its cross grid, or it plays one catalogue animation
 * and prints the chosen file, the speed and each item hand-over against a manual clock. PlayUsage
 * gathers option errors so all checks can run while only the first message is printed, and each
 * path returns the usage code once any check has failed. Both paths build a committed one-item
 * program, give it to an ItemPreview driven by a ManualPreviewClock, and advance it with
 * stepEnabledTimer.
 */
#include "app/animationcatalogueloader.h"
#include "program/itemcodes.h"
#include "program/itemkinds.h"
#include "render/itempreview.h"
#include "tools/cli/catalogueargs.h"
#include "tools/cli/clitime.h"
#include "tools/cli/commands.h"
#include "tools/cli/faceargs.h"
#include "tools/cli/textmodule.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Only the first failure reaches the context's usage output; later ones just keep failed() true,
// so callers can finish parsing and check once.
class PlayUsage
{
public:
    PlayUsage(const CliArguments &arguments, CliContext &context)
        : m_arguments(arguments)
        , m_context(context)
    {
    }

    bool failed() const { return m_failed; }

    void fail(const QString &message)
    {
        if (!m_failed)
            m_context.usage(message);
        m_failed = true;
    }

    // The option's whole number, checked against `allowed` (any value when
    // empty) or, with `minimum`, at least that.
    int number(const char *option, int fallback, std::initializer_list<int> allowed, const QString &says,
               int minimum = 0)
    {
        const QString name = QString::fromLatin1(option);
        if (!m_arguments.isSet(name))
            return fallback;
        bool ok = false;
        const int value = m_arguments.value(name).toInt(&ok);
        const bool listed =
            allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
        // A bad value is still returned (0 when it is not a whole number), so callers must test
        // failed() before using it; e.g. --font 40 fails because 40 is not in {32, 48, 64}.
        if (!ok || !listed || value < minimum)
            fail(QStringLiteral("--%1 must be %2").arg(name, says));
        return value;
    }

    // A missing option is reported as needed and then read as 0 through number(); if that 0 also
    // breaks a minimum of 1, fail() prints nothing more.
    int required(const char *option, std::initializer_list<int> allowed, const QString &says, int minimum = 0)
    {
        if (!m_arguments.isSet(QString::fromLatin1(option)))
            fail(QStringLiteral("--%1 is needed").arg(QString::fromLatin1(option)));
        return number(option, 0, allowed, says, minimum);
    }

private:
    const CliArguments &m_arguments;
    CliContext &m_context;
    bool m_failed = false;
};

// Maps the --item word to its kind code; any other word, including an empty one, gives nothing.
std::optional<std::uint8_t> kindCodeNamed(const QString &name)
{
    if (name == QLatin1String("time"))
        return kindcode::Time;
    if (name == QLatin1String("date"))
        return kindcode::Date;
    if (name == QLatin1String("temperature"))
        return kindcode::Temperature;
    if (name == QLatin1String("text"))
        return kindcode::Text;
    return std::nullopt;
}

// One committed item in a program of its own.
ProgramStore singleItemList(const ProgramItem &values)
{
    // Appending, then assigning index 0, then committing gives a list whose only item, at index 0,
    // holds the given values.
    ProgramStore list(Program::Normal);
    list.appendPending(QStringLiteral("1"));
    list.itemAt(0) = values;
    list.commitPending();
    return list;
}

// Prints the player's phase, step index and count of next-item requests, then the canvas as grid
// lines.
void printCross(CliContext &context, int tick, const ItemPreview &preview, const PreviewState &state)
{
    context.out << "tick " << tick << " phase " << static_cast<int>(preview.player().phase()) << " step "
                << preview.player().stepIndex() << " next " << preview.nextItemCount() << '\n';
    for (const QString &line : crossGridLines(state.canvas))
        context.out << line << '\n';
}

int playItem(CliContext &context, const CliArguments &arguments)
{
    PlayUsage usage(arguments, context);
    // An unknown kind is recorded, but parsing goes on with kind code 0 so every other option
    // error is still checked before the failed() test returns.
    const std::optional<std::uint8_t> kind = kindCodeNamed(arguments.value(QStringLiteral("item")));
    if (!kind)
        usage.fail(QStringLiteral("--item must be time, date, temperature or text"));
    ProgramItem item;
    item.nameint = kind.value_or(0);
    // --effect is read with no allowed list, so the 0..18 range is checked here; a missing
    // --effect reads as 0 and only reports that it is needed.
    const int effect = usage.required("effect", {}, QStringLiteral("a code 0..18"));
    if (effect > 18 || effect < 0)
        usage.fail(QStringLiteral("--effect must be a code 0..18"));
    item.inmodeint = static_cast<std::uint8_t>(effect);
    // --ticks has no lower bound; 0 or a negative count runs the tick loop zero times.
    const int ticks = usage.required("ticks", {}, QStringLiteral("a number of ticks"));
    item.showlab_1 =
        static_cast<std::uint8_t>(usage.number("font", 32, {32, 48, 64}, QStringLiteral("32, 48 or 64")));
    item.stoptime = static_cast<std::uint8_t>(
        usage.number("stay", 5, {1, 3, 5, 7, 9}, QStringLiteral("1, 3, 5, 7 or 9")));
    item.inspeed = static_cast<std::uint8_t>(
        usage.number("speed", 3, {1, 2, 3, 5, 7}, QStringLiteral("1, 2, 3, 5 or 7")));
    // --every defaults to --ticks, so by default only the last tick is printed; e.g. --ticks 10
    // --every 3 prints ticks 3, 6 and 9.
    const int every = usage.number("every", ticks, {}, QStringLiteral("a number of ticks from 1"), 1);
    item.datastring = arguments.value(QStringLiteral("text"));
    // Text items ignore --font: the size is fixed, and showlab_1 becomes that size's preview code,
    // or 0 when it has none.
    if (item.nameint == kindcode::Text) {
        // A new text item's size: the smallest entry of the size list.
        item.fontsize = 9;
        item.showlab_1 = textPreviewCodeOfFontSize(item.fontsize).value_or(0);
    }
    item.Check_BB =
        item.nameint == kindcode::Date && item.inmodeint == 1 ? 1 : 0; // a still date is the short one
    // The clock starts at the current time unless --at is given; a bad --at empties at, and the
    // failed() test returns before *at is read.
    std::optional<QDateTime> at = QDateTime::currentDateTime();
    if (arguments.isSet(QStringLiteral("at")) && !(at = parseCliTime(arguments.value(QStringLiteral("at")))))
        usage.fail(cliTimeError());
    if (usage.failed())
        return CliUsage;

    PreviewState state;
    ManualPreviewClock clock(*at);
    ItemPreview preview(state, clock);
    // A text item needs the text module's renderer, looked up through the --serial values; without
    // it the command fails before playing.
    if (item.nameint == kindcode::Text) {
        Result<CliTextPlayer> renderer = moduleTextPlayer(context, arguments.values(QStringLiteral("serial")));
        if (!renderer)
            return context.fail(QStringLiteral("the text module is missing: ") + renderer.error().message);
        preview.setTextRenderer(std::move(renderer).value());
    }
    preview.player().autoplay = arguments.isSet(QStringLiteral("autoplay"));
    const ProgramStore list = singleItemList(item);
    preview.play(list, 0);
    // Ticks are numbered from 1, and each tick is one stepEnabledTimer call.
    for (int tick = 1; tick <= ticks; ++tick) {
        stepEnabledTimer(preview.player(), clock);
        if (every > 0 && tick % every == 0)
            printCross(context, tick, preview, state);
    }
    return CliOk;
}

// Notes what the band's picture box is asked to play.
class NotedBox final : public AnimationBox
{
public:
    // Only the latest request is kept, so after play() the fields hold the file and speed the
    // preview asked for, or empty and 0 if it asked for none.
    void playAnimation(const QString &file, int speedPercent) override
    {
        this->file = file;
        percent = speedPercent;
    }
    void stopAnimation() override {}

    QString file;
    int percent = 0;
};

int playAnimation(CliContext &context, const CliArguments &arguments)
{
    PlayUsage usage(arguments, context);
    // Animation numbers start at 1; --stay and --speed must each be one of the listed values.
    const int number = usage.required("animation", {}, QStringLiteral("an animation number"), 1);
    const int stay = usage.required("stay", {1, 3, 5, 7, 9}, QStringLiteral("1, 3, 5, 7 or 9"));
    const int speed = usage.required("speed", {1, 2, 3, 5, 7}, QStringLiteral("1, 2, 3, 5 or 7"));
    if (!arguments.isSet(QStringLiteral("seconds")))
        usage.fail(QStringLiteral("--seconds is needed"));
    // --seconds is parsed apart from PlayUsage because it may be fractional; it must be finite and
    // within 0..1e6.
    bool secondsOk = false;
    const double seconds = arguments.value(QStringLiteral("seconds")).toDouble(&secondsOk);
    if (!secondsOk || !std::isfinite(seconds) || seconds < 0 || seconds > 1e6)
        usage.fail(QStringLiteral("--seconds must be a number of seconds"));
    if (usage.failed())
        return CliUsage;

    // The catalogue depends on the crosses named by --serial and on the settings language, so a
    // number can be offered for some serials and not for others.
    const AnimationCatalogue catalogue = loadAnimationCatalogue(
        context.home, catalogueChoiceOfSerials(arguments.values(QStringLiteral("serial"))),
        settingsLanguage(context.home));
    const AnimationEntry *entry = catalogue.forNumber(number);
    if (!entry)
        return context.fail(QStringLiteral("animation %1 is not offered for these crosses").arg(number));
    ProgramItem item;
    // nameint holds the entry's position in the catalogue, not the animation number that was
    // given.
    item.nameint = static_cast<std::uint8_t>(entry->position);
    item.Check_BB = arguments.isSet(QStringLiteral("static")) ? 1 : 0;
    item.stoptime = static_cast<std::uint8_t>(stay);
    item.inspeed = static_cast<std::uint8_t>(speed);

    PreviewState state;
    ManualPreviewClock clock;
    ItemPreview preview(state, clock);
    NotedBox box;
    preview.setCatalogue(&catalogue);
    preview.setAnimationBox(&box);
    const ProgramStore list = singleItemList(item);
    preview.play(list, 0);
    // play() has already asked the box to play, so these lines show what that first request chose.
    context.out << "file " << box.file << '\n' << "speed " << box.percent << '\n';
    // --seconds becomes whole milliseconds; e.g. 2.5 gives 2500.
    const auto end = static_cast<qint64>(std::llround(seconds * 1000));
    // A step is taken only while the next PreView interval still ends by the deadline; e.g. with
    // end 2500 and interval 1000, a step runs while now + 1000 <= 2500.
    while (clock.nowMs() + preview.player().intervalMs(PreviewTimer::PreView) <= end) {
        // Each rise in nextItemCount marks a hand-over to the next item, which is printed with the
        // clock time in milliseconds.
        const int before = preview.nextItemCount();
        stepEnabledTimer(preview.player(), clock);
        if (preview.nextItemCount() > before)
            context.out << "next " << clock.nowMs() << '\n';
    }
    return CliOk;
}

} // namespace

// Exactly one of --item and --animation is required; giving both or neither is a usage error.
int runPlay(CliContext &context, const CliArguments &arguments)
{
    const bool item = arguments.isSet(QStringLiteral("item"));
    const bool animation = arguments.isSet(QStringLiteral("animation"));
    if (item == animation)
        return context.usage(QStringLiteral("give either --item or --animation"));
    return item ? playItem(context, arguments) : playAnimation(context, arguments);
}
