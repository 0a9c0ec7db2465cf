/*
 * Fills a fresh ProgramItem for a chosen kind: common fields first, then the kind's effect codes
 * and texts, then the Cross option and the face size. The order matters. nameint must hold the
 * kind code or animation position before showlab is derived from it. applyFaceSize runs last
 * because it rewrites showlab's high nibble and fontsize over what the earlier steps set. Fields
 * that no step touches keep whatever the slot already held.
 */
#include "program/itemdefaults.h"

#include "program/itemcodes.h"

namespace {

// Items coded above 136 (the last catalogue animations and every face and
// text kind) start with the Cross option on.
constexpr int CrossOptionAbove = 136;

struct KindDefaults {
    std::uint8_t inmodeint;
    std::uint8_t outmodeint;
    std::uint8_t outspeed;
};

constexpr std::uint8_t DefaultSpeed = 3;
constexpr std::uint8_t DefaultPause = 5;

// Besides the effects, only the out-speed differs between kinds: a date starts with in-effect 3,
// out-effect 0 and out-speed 1. The final return covers values outside the enum.
KindDefaults defaultsOf(TLedProgram kind)
{
    switch (kind) {
    case TLedProgram::mbAnimination:
        return {0, 0, 5};
    case TLedProgram::mbtime:
        return {1, 1, 5};
    case TLedProgram::mbdate:
        return {3, 0, 1};
    case TLedProgram::mbtemp:
        return {1, 1, 5};
    case TLedProgram::mbtext:
        return {3, 3, 5};
    case TLedProgram::mbtext2:
        return {1, 1, 5};
    }
    return {0, 0, 5};
}

void applyKindTexts(ProgramItem &item, const NewItemValues &values)
{
    switch (values.kind) {
    case TLedProgram::mbAnimination:
        // codeOfKind gives animations no code, so the catalogue position written here is their
        // nameint.
        item.nameint = values.animationPosition;
        item.datastring = values.animationName;
        return;
    case TLedProgram::mbtime:
        item.datastring = sampleTimeText();
        return;
    case TLedProgram::mbdate:
        item.datastring = sampleDateText(values.today);
        return;
    case TLedProgram::mbtemp:
        item.datastring = sampleTemperatureText();
        return;
    case TLedProgram::mbtext:
        item.datastring.clear();
        item.Font5x7 = 0;
        // A text starts at font size 9 with preview code 96, the pair textSizeOf gives for chooser
        // entry 0.
        item.fontsize = 9;
        item.showlab_1 = 96;
        return;
    case TLedProgram::mbtext2:
        item.datastring = QStringLiteral(" ");
        item.Font5x7 = 1;
        return;
    }
}

bool isFace(TLedProgram kind)
{
    return kind == TLedProgram::mbtime || kind == TLedProgram::mbdate || kind == TLedProgram::mbtemp;
}

} // namespace

void applyCreationDefaults(ProgramItem &item, const NewItemValues &values)
{
    item.GBHDarray = values.crossClass;
    item.fontbold = 0;
    if (const auto code = codeOfKind(values.kind))
        item.nameint = *code;
    const KindDefaults defaults = defaultsOf(values.kind);
    item.inmodeint = defaults.inmodeint;
    item.outmodeint = defaults.outmodeint;
    item.inspeed = DefaultSpeed;
    item.stoptime = DefaultPause;
    item.outspeed = defaults.outspeed;
    applyKindTexts(item, values);
    if (values.kind == TLedProgram::mbtext || values.kind == TLedProgram::mbtext2) {
        item.fontItalic = 0;
        item.fontunderline = 0;
    }
    // A nameint above 136 makes showlab exactly 1, with a high nibble of 0. For example, Text
    // (241) gets 1 and animation position 100 gets 0.
    item.showlab = item.nameint > CrossOptionAbove ? 1 : 0;
    item.Check_BB = 0;
    if (isFace(values.kind))
        applyFaceSize(item, FaceSize::Medium);
}

QString sampleTimeText()
{
    return QStringLiteral("12:30");
}

QString sampleDateText(const QDate &today)
{
    return today.toString(QStringLiteral("dd/MM/yyyy"));
}

QString sampleTemperatureText()
{
    return QStringLiteral(u"25\u00B0C ");
}
