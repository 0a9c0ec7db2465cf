#pragma once

#include "program/itemkinds.h"
#include "program/programitem.h"

#include <QDate>
#include <QString>

// What a new item of a kind starts with. Fields a kind does not name keep the
// value the slot already holds, as they always have.
struct NewItemValues {
    TLedProgram kind = TLedProgram::mbtext;
    std::uint8_t animationPosition = 0; // catalogue position of an animation
    QString animationName;
    QDate today;                 // the text of a date item
    std::int32_t crossClass = 0; // class of the connected cross
};

void applyCreationDefaults(ProgramItem &item, const NewItemValues &values);

// The sample texts of the face kinds.
QString sampleTimeText();
QString sampleDateText(const QDate &today);
QString sampleTemperatureText();
